/*
 * Checks small developer tools: frame rate and memory labels, an MD5 digest, coloured log lines,
 * level number mapping, background alignment and a shell script runner. The pure calculations are
 * called directly as static functions with fixed inputs. The labels and the alignment tool are
 * spawned from short YAML text, run for some frames or called by hand, and then read back from the
 * scene. The script runner is the one case whose expected result depends on the kind of build.
 */
#include "platform/device/AppInfo.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Time.h"
#include "platform/ui/Label.h"
#include "settings/tester/DeveloperTests.h"
#include "settings/tester/EditorTools.h"
#include "settings/tester/FPSDisplay.h"
#include "settings/tester/FbAddTestDevices.h"
#include "settings/tester/RamDisplay.h"
#include "settings/tester/RichTextDebug.h"
#include "settings/tester/RunTerminal.h"
#include "support/Harness.h"

#include <gmock/gmock.h>

#include <fstream>

namespace zorbel::test {
namespace {

TEST(DiagnosticOverlays, ColourTheFrameRateByItsBand) {
    // 29.996 is printed with two decimals as 30.00 but must still get the same colour as 25.
    const std::tuple<float, const char*, Color> cases[] = {
        {8, "8.00 FPS", {1, 0, 0, 1}},
        {25, "25.00 FPS", {1, 235 / 255.f, 4 / 255.f, 1}},
        {60, "60.00 FPS", {0, 1, 0, 1}},
        {29.996f, "30.00 FPS", {1, 235 / 255.f, 4 / 255.f, 1}},
    };
    for (const auto& [fps, text, colour] : cases) {
        EXPECT_EQ(FPSDisplay::RateText(fps), text);
        EXPECT_EQ(FPSDisplay::RateColour(fps), colour) << fps;
    }
}

TEST(DiagnosticOverlays, TheFrameRateLabelCountsOnWhileTimeStandsStill) {
    const auto label = Spawn("{Label: {}, FPSDisplay: {}}")->GetComponent<Label>();
    // With the scale at 0, game time does not advance, so a label that counted scaled seconds
    // would never refresh.
    Time::SetScale(0);
    RunSeconds(1.1);
    // The scale is global state, so it goes back to 1 before the checks.
    Time::SetScale(1);
    EXPECT_EQ(label->text, "60.00 FPS");
    // No elapsed time gives a rate of 0 instead of a division by zero.
    EXPECT_EQ(FPSDisplay::Rate(30, 0), 0);
}

TEST(DiagnosticOverlays, ShowMemoryInWholeMebibytes) {
    // Fractions are cut off, not rounded: 3.5 becomes 3.
    EXPECT_EQ(RamDisplay::MemoryText(3.5 * RamDisplay::BYTES_MB, 10 * RamDisplay::BYTES_MB), "3/10 mb");
    const auto label = Spawn("{Label: {}, RamDisplay: {}}")->GetComponent<Label>();
    RunSeconds(0.6);
    // The live figures depend on the machine, so just the unit is checked.
    EXPECT_TRUE(label->text.ends_with(" mb")) << label->text;
}

TEST(DiagnosticOverlays, DigestTextAsThirtyTwoLowerCaseDigits) {
    EXPECT_EQ(FbAddTestDevices::Md5Sum(""), "d47674ac2c7e54972b55dccb0338e717");
    EXPECT_EQ(FbAddTestDevices::Md5Sum("The quick brown fox jumps over the lazy dog"),
              "9e107d9d372bb6826bd81d3542a419d6");
    // MD5 works on blocks of 64 bytes. A hundred bytes need a second block, which the two shorter
    // inputs do not.
    EXPECT_EQ(FbAddTestDevices::Md5Sum(std::string(100, 'a')), "365ac8fb7ab46e4758d40dbc5b3b7cfd");
    EXPECT_FALSE(FbAddTestDevices::TestDeviceId());
}

TEST(DiagnosticOverlays, WrapALogLineInColourAndSize) {
    // Without a colour the line falls back to black.
    EXPECT_EQ(RichTextDebug::Wrap("hi", 12, std::nullopt), "<color=#000000><size=12>hi</size></color>");
    // A channel of 0.5 is 127.5 out of 255 and rounds up to 128, hex 80.
    EXPECT_EQ(RichTextDebug::Wrap("hi", 20, Color(1, 0.5f, 0, 1)), "<color=#FF8000><size=20>hi</size></color>");
}

TEST(DiagnosticOverlays, MapHighLevelNumbersOntoTheSupportedOnes) {
    // Levels up to 10000 stay as they are. The results above that fit 2000 + (level - 10000) %
    // 8000: 17000 gives 2000 + 7000 = 9000, and 90000 gives 2000 + 0.
    const std::pair<int, int> cases[] = {{100, 100}, {10000, 10000}, {10001, 2001}, {17000, 9000}, {90000, 2000}};
    for (const auto& [level, mapped] : cases)
        EXPECT_EQ(LevelMapTest::MapLevel(level), mapped) << level;
}

TEST(DiagnosticOverlays, TheMapsBackgroundsLineUpByTheirNumbers) {
    const auto map = Spawn("{FixAllYPosition: {toSet: [badge, pill]}, /WorldSprite1: {SpriteRenderer: {}}, "
                           "/WorldSprite3: {SpriteRenderer: {}}, /WorldSpriteX: {at: [0, 5], SpriteRenderer: {}}}");
    const auto tool = map->GetComponent<FixAllYPosition>();
    tool->SetY();
    tool->SetSprites();
    EXPECT_FLOAT_EQ(map->Find("WorldSprite1")->LocalPosition().y, 0);
    // The height is (number - 1) * 7.68, so number 1 lies at 0 and a gap in the numbering, here
    // the absent 2, stays open.
    EXPECT_FLOAT_EQ(map->Find("WorldSprite3")->LocalPosition().y, 2 * 7.68f);
    // The two sprites of toSet alternate by number, so 1 and 3 both get the first one.
    EXPECT_EQ(map->Find("WorldSprite3")->GetComponent<SpriteRenderer>()->sprite.Name(), "badge");
    EXPECT_EQ(map->Find("WorldSprite1")->GetComponent<SpriteRenderer>()->sprite.Name(), "badge");
    // A name that ends in no number is passed over and keeps its empty sprite.
    EXPECT_FALSE(map->Find("WorldSpriteX")->GetComponent<SpriteRenderer>()->sprite);
}

// Only a development build runs a script; a player's build refuses.
TEST(DiagnosticOverlays, TheShellRunnerLogsWhatTheScriptPrintsInADevelopmentBuildOnly) {
    const auto script = DataFolder() / "hello.sh";
    // The script leaves a file behind and also prints its content, so the test can tell that it
    // ran from the file and that its output was captured from the log. The temporary stream closes
    // at the end of this statement, so the script is complete on disk before it is run.
    std::ofstream(script) << "echo \"hello $1\" > \"$0.ran\"\ncat \"$0.ran\"\n";
    LogCapture log;
    RunTerminal::Instance()->RunShell(script.string() + " tester");
    EXPECT_EQ(std::filesystem::exists(script.string() + ".ran"), AppInfo::IsDebugBuild());
    EXPECT_EQ(log.Contains("hello tester"), AppInfo::IsDebugBuild());
    if (AppInfo::IsDebugBuild()) {
        EXPECT_TRUE(log.Contains("Executing shell script: " + script.string()));
        EXPECT_TRUE(log.Contains("Finished shell script: "));
    } else {
        EXPECT_THAT(log.warnings, testing::ElementsAre(testing::HasSubstr("development builds only")));
    }
}

} // namespace
} // namespace zorbel::test
