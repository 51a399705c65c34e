/*
 * Holds the test program's entry point and the helpers with which tests run frames, build objects
 * from YAML and look at the log. Unless RunEachTestAlone already gives a result, main prepares
 * what the tests share: a temporary data folder, a simulated clock if the environment does not ask
 * for the real one, a fixed random seed and a listener that turns logged failures into test
 * failures. LogCapture and that listener work together through one counter, so that a test which
 * captures the log judges the messages itself.
 */
#include "support/Harness.h"

#include "content/common/ContentStep.h"
#include "platform/assets/Content.h"
#include "platform/assets/Resources.h"
#include "platform/assets/TemplateBuilder.h"
#include "platform/assets/TemplateSource.h"
#include "platform/core/Clock.h"
#include "platform/core/Random.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Time.h"
#include "platform/storage/Paths.h"
#include "support/EachTestAlone.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

namespace zorbel::test {
namespace {

// How many LogCapture objects are alive. It is a count and not a flag, so that the end of an inner
// capture does not wake the failing listener under an outer one.
int captures = 0;

void FailOnCaughtFailure(Log::Level level, std::string_view message) {
    if (level == Log::Level::Failure && captures == 0)
        ADD_FAILURE() << "caught: " << message;
}

} // namespace

// Runs the current test again, alone, in a child process whose environment asks for the real
// clock. There this returns false and the test goes on to its body; in the parent it returns true,
// and the child's result stands for the test.
bool RanOnTheRealClock(std::string_view figures) {
    if (!Clock::IsSimulated())
        return false;
    // The link is resolved here because within the shell that popen starts, /proc/self would name
    // another process.
    const std::string command = fmt::format("{}=real '{}' --gtest_filter='{}.{}' 2>&1", REAL_CLOCK_VARIABLE,
                                            std::filesystem::read_symlink("/proc/self/exe").string(),
                                            testing::UnitTest::GetInstance()->current_test_info()->test_suite_name(),
                                            testing::UnitTest::GetInstance()->current_test_info()->name());
    std::string said;
    FILE* child = popen(command.c_str(), "r");
    EXPECT_TRUE(child);
    // The failure is already recorded; true still keeps the caller from running its body on the
    // simulated clock.
    if (!child)
        return true;
    char buffer[4096];
    for (std::size_t got; (got = fread(buffer, 1, sizeof buffer, child)) > 0;)
        said.append(buffer, got);
    EXPECT_EQ(pclose(child), 0) << said;
    // The exit status alone would not do: GoogleTest also ends with 0 when the filter matches
    // nothing or the test is skipped.
    EXPECT_NE(said.find("[  PASSED  ] 1 test"), std::string::npos) << said;
    // Passes on one line of the child's output, from `figures` to the line's end. Without a final
    // line break, find gives npos and substr stops at the end of the text.
    if (const auto line = said.find(figures); !figures.empty() && line != std::string::npos)
        std::printf("%s\n", said.substr(line, said.find('\n', line) - line).c_str());
    return true;
}

void RunFrames(int count) {
    while (count-- > 0)
        Engine::Step();
}

// Rounds to the nearest frame, as a plain cast would lose one whenever the product falls just
// below a whole number.
void RunSeconds(double seconds) {
    RunFrames(static_cast<int>(std::lround(seconds * Time::FRAMES_PER_SECOND)));
}

// The condition is asked before the first step and after the last, so zero seconds still ask it
// once. A part of a frame counts as a whole one: a budget of 2.5 frames allows three steps, at
// 2.5, 1.5 and 0.5, and gives up at -0.5.
bool RunUntil(const std::function<bool()>& condition, double seconds) {
    for (double frames = seconds * Time::FRAMES_PER_SECOND; !condition(); --frames) {
        if (frames <= 0)
            return false;
        Engine::Step();
    }
    return true;
}

Ref<SceneObject> TemplateFromYaml(const std::string& yaml) {
    const Value description = ExpandTemplate(content::ParseYaml(yaml, "test.yaml"));
    TemplateBuilder builder;
    const auto root = builder.BuildTemplate(description, "Test");
    builder.ReadFields();
    return root;
}

Ref<SceneObject> Spawn(const std::string& yaml, Ref<SceneObject> parent) {
    return Instantiate(TemplateFromYaml(yaml), parent);
}

void SpawnScreenHosts() {
    for (const char* host : {"Sprites/Registry", "FoundationHosts"})
        Instantiate(Resources::LoadTemplate(host));
    Spawn("use: GameCamera");
}

void ForEachTemplateCopy(
    const Ref<SceneObject>& parent,
    const std::function<void(const std::string& bundle, const std::string& path, SceneObject& copy)>& look) {
    for (const std::string& name : Content::Bundles()) {
        const auto bundle = AssetBundle::Open(name);
        for (const std::string& path : bundle->TemplatePaths()) {
            const auto copy = Instantiate(bundle->LoadTemplate(path), parent);
            RunFrames(2);
            // A copy that is null after its two frames is passed over, not handed to `look`.
            if (copy) {
                look(name, path, *copy);
                DestroyNow(copy);
            }
        }
    }
}

const std::filesystem::path& DataFolder() {
    // Made once, on the first call. mkdtemp replaces the six X in place with a name not yet taken,
    // so that test processes running side by side do not share a folder.
    static const std::filesystem::path folder = [] {
        std::string pattern = std::filesystem::temp_directory_path() / "zorbel-test-XXXXXX";
        return std::string(mkdtemp(pattern.data()));
    }();
    return folder;
}

LogCapture::LogCapture()
    : listener([this](Log::Level level, std::string_view message) {
          (level >= Log::Level::Error ? errors : level == Log::Level::Warning ? warnings : notes).emplace_back(message);
      }) {
    ++captures;
}

LogCapture::~LogCapture() {
    --captures;
}

bool LogCapture::Contains(std::string_view text) const {
    const auto holdsText = [&](const std::string& message) { return message.find(text) != message.npos; };
    return std::ranges::any_of(errors, holdsText) || std::ranges::any_of(warnings, holdsText) ||
           std::ranges::any_of(notes, holdsText);
}

} // namespace zorbel::test

int main(int argc, char** argv) {
    using namespace zorbel;
    // Copied first because InitGoogleTest removes the flags it knows from argv, and
    // RunEachTestAlone is to get the command line whole.
    const std::vector<std::string> arguments(argv, argv + argc);
    testing::InitGoogleTest(&argc, argv);
    if (const auto result = test::RunEachTestAlone(arguments))
        return *result;
    Paths::Override(test::DataFolder());
    if (const char* clock = std::getenv(test::REAL_CLOCK_VARIABLE); !clock || std::string_view(clock) != "real")
        Clock::Simulate(*DateTime::TryParse("2026-03-03T10:00:00Z"));
    Random::Seed(1);

    const Log::Listener listener(test::FailOnCaughtFailure);
    const int result = RUN_ALL_TESTS();
    // A save that a test left open may still be moving its journal into it, and make a file anew as the folder goes.
    std::error_code error;
    // The comma runs the removal and then tests its error, so the loop ends at the first success.
    // It waits at most 100 times 10 ms, about a second, and a folder that remains does not change
    // the result.
    for (int attempt = 0; attempt < 100 && (std::filesystem::remove_all(test::DataFolder(), error), error); ++attempt)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return result;
}
