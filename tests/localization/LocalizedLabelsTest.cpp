#include "localization/AnimateRowTexts.h"
#include "localization/G2UText.h"
#include "localization/LanguageFollowers.h"
#include "localization/RowText.h"
#include "localization/TextStrings.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Label.h"

#include <gtest/gtest.h>

namespace zorbel {
namespace {

class LocalizedLabels : public testing::Test {
protected:
    void SetUp() override { Speak("EN"); }

    static void Speak(std::string_view code) { TextStrings::Instance()->Initialize(code); }

    /// A label whose fields are set before it is created, as a template's are.
    template <class T, class Fill>
    static Ref<T> MakeLabel(Fill fill) {
        const auto object = SceneObject::Create("Label");
        object->SetActive(false);
        object->AddComponent<Label>()->text = "untouched";
        const Ref<T> label = object->AddComponent<T>();
        fill(*label);
        object->SetActive(true);
        return label;
    }
};

TEST_F(LocalizedLabels, FollowTheLanguageUnlessToldNotTo) {
    // The one row that differs between languages whatever the catalogues say.
    const RowName name{"HEADER_VALUE"};
    const auto plain = MakeLabel<G2UText>([&](auto& label) {
        label.rowId = name;
        label.prepend = "[";
        label.append = "]";
    });
    const auto joined = MakeLabel<MultiTagRowText>([&](auto& label) {
        label.rowIds = {name, name};
        label.addNewLine = label.semiColon = true;
    });
    const auto filled = MakeLabel<FmtRowText>([](auto& label) { label.rowId = {"ID_PLUS_BALLS"}; });
    const auto rowless = MakeLabel<G2UText>([](auto&) {});
    const auto manual = MakeLabel<FmtRowText>([](auto& label) { label.autoSetText = false; });
    EXPECT_EQ(plain->Get(), "[English]");
    EXPECT_EQ(filled->Get(), "5 bubbles");

    Speak("DE");
    EXPECT_EQ(plain->Get(), "[Deutsch]");
    EXPECT_EQ(joined->Get(), "Deutsch\n: Deutsch");
    EXPECT_EQ(rowless->Get(), "untouched");
    EXPECT_EQ(manual->Get(), "untouched");
}

TEST_F(LocalizedLabels, ATemplateCannotNameAnUnknownRow) {
    EXPECT_THROW(FromValue<RowName>(Value("ID_NONSENSE")), DataError);
}

TEST_F(LocalizedLabels, AnObjectHiddenByTheLanguageComesBack) {
    const auto english = MakeLabel<EnglishOnly>([](auto&) {});
    const auto foreign = MakeLabel<NonEnglishOnly>([](auto&) {});
    EXPECT_FALSE(foreign->Owner().IsActiveSelf());

    Speak("FR");
    EXPECT_FALSE(english->Owner().IsActiveSelf());
    EXPECT_TRUE(foreign->Owner().IsActiveSelf());
}

TEST_F(LocalizedLabels, RowsAreTypedHeldAndErasedInTurn) {
    const auto label = MakeLabel<AnimateRowTexts>([](auto& text) { text.rowIds = {TextId::ID_YES, TextId::ID_NO}; });
    const struct {
        double at;
        const char* shown;
    } moments[] = {{0.2, ""}, {0.65, "Y"}, {1.15, "Yes"}, {3.5, "Yes"}, {4.15, ""}, {5, "No"}, {9, "Yes"}};
    const double start = Time::Scaled();
    for (auto [at, shown] : moments) {
        while (Time::Scaled() < start + at)
            Engine::Step();
        EXPECT_EQ(label->Get(), shown) << "at " << at << " s";
    }
}

} // namespace
} // namespace zorbel
