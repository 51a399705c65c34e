#include "content/common/ContentStep.h"
#include "localization/AnimateRowTexts.h"
#include "localization/G2UText.h"
#include "localization/Languages.h"
#include "localization/RowText.h"
#include "localization/TextStrings.h"
#include "platform/assets/Content.h"
#include "platform/assets/Resources.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/Label.h"
#include "support/Harness.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <span>

namespace zorbel::test {
namespace {

/// The smallest letters a player is asked to read, in units of the 1080x1920 reference.
constexpr float SMALLEST_SIZE = 28;

/// Scenes that start the game or stream a world rather than show a screen of their own.
constexpr std::string_view SKIPPED_SCENES[] = {"Loader", "index"};

/// Lays out every label of every template and scene in one language, with the texts its rows give it, and collects
/// those that leave their box or shrink below the smallest size.
class LabelsFit : public testing::TestWithParam<std::string_view> {
protected:
    void SetUp() override {
        Screen::SetSize(1080, 1920);
        const auto eye = SceneObject::Create("Camera");
        eye->tag = "MainCamera";
        eye->AddComponent<Camera>();
        TextStrings::Instance()->Initialize(GetParam());
        ASSERT_EQ(TextStrings::Instance()->LanguageCode, GetParam());
    }

    /// Every text that the row components on the label's object can give it in the present language.
    static std::vector<std::string> RowTexts(SceneObject& object) {
        std::vector<std::string> texts;
        if (const auto row = object.GetComponent<G2UText>(); row && row->autoSetText && row->rowId)
            texts.push_back(row->prepend + TextStrings::Get(row->rowId->name) + row->append);
        if (const auto animated = object.GetComponent<AnimateRowTexts>()) {
            for (const TextId row : animated->rowIds)
                texts.push_back(TextStrings::Get(row));
        }
        return texts;
    }

    void Check(const std::string& where, SceneObject& root) {
        for (const auto& label : root.GetComponentsInChildren<Label>(Search::All)) {
            std::vector<std::string> texts = RowTexts(label->Owner());
            // Whatever the screen's own code put there when it was made.
            if (label->Owner().IsActive() && !label->text.empty() &&
                std::ranges::find(texts, label->text) == texts.end())
                texts.push_back(label->text);

            const std::string shown = label->text;
            for (const std::string& text : texts) {
                label->text = text;
                const float size = label->FontSize();
                // A label drawn smaller than that on purpose may keep its size, but not shrink below it.
                const float smallest = std::min(SMALLEST_SIZE, label->size);
                if (label->Overflows())
                    faults.push_back(fmt::format("{} {}: \"{}\" leaves its box", where, label->Owner().Path(), text));
                else if (size + 0.01f < smallest)
                    faults.push_back(fmt::format("{} {}: \"{}\" is shrunk from {:.0f} to {:.0f}", where,
                                                 label->Owner().Path(), text, label->size, size));
            }
            label->text = shown;
        }
    }

    std::vector<std::string> faults;
};

TEST_P(LabelsFit, InEveryTemplate) {
    const LogCapture log; // Screens opened out of their place may complain; only their labels matter here.
    const auto canvas = Spawn("use: ScreenCanvas");
    const auto area = canvas->FindBelow("SafeArea");
    RunFrames(1);
    for (const std::string& name : Content::Bundles()) {
        const auto bundle = AssetBundle::Open(name);
        for (const std::string& path : bundle->TemplatePaths()) {
            const auto copy = Instantiate(bundle->LoadTemplate(path), area);
            RunFrames(2);
            if (copy) {
                Check(name + ":" + path, *copy);
                DestroyNow(copy);
            }
        }
    }
    EXPECT_TRUE(faults.empty()) << faults.size() << " labels do not fit:\n"
                                << fmt::format("{}", fmt::join(faults, "\n"));
}

TEST_P(LabelsFit, InEveryScene) {
    const LogCapture log;
    for (const auto& file : content::ListFiles(Content::Root() / Content::DEFAULT_BUNDLE / "scenes", ".doc")) {
        const std::string name = file.stem().string();
        if (std::ranges::find(SKIPPED_SCENES, name) != std::end(SKIPPED_SCENES))
            continue;
        const Ref<Scene> scene = Scenes::LoadNow(name, LoadMode::Additive);
        ASSERT_TRUE(scene) << name;
        RunFrames(2);
        for (const auto& root : scene->Roots())
            Check(name, *root);
        Scenes::Unload(scene);
        RunFrames(1);
    }
    EXPECT_TRUE(faults.empty()) << faults.size() << " labels do not fit:\n"
                                << fmt::format("{}", fmt::join(faults, "\n"));
}

std::vector<std::string_view> Codes() {
    std::vector<std::string_view> codes;
    for (const Language& language : LANGUAGES)
        codes.push_back(language.code);
    return codes;
}

INSTANTIATE_TEST_SUITE_P(, LabelsFit, testing::ValuesIn(Codes()), [](const auto& info) {
    std::string name(info.param);
    std::ranges::replace(name, '-', '_');
    return name;
});

} // namespace
} // namespace zorbel::test
