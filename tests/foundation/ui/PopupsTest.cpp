#include "foundation/input/QelEscape.h"
#include "foundation/input/QelEscapeButton.h"
#include "foundation/ui/buttons/QelButtonInteractable.h"
#include "foundation/ui/canvas/FrostOverlay.h"
#include "foundation/ui/text/QelText.h"
#include "foundation/ui/tweens/PlaneTweener.h"
#include "foundation/ui/tweens/QelTween.h"
#include "foundation/ui/widgets/QelToast.h"
#include "localization/TextStrings.h"
#include "platform/assets/Resources.h"
#include "platform/input/Input.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiEvents.h"
#include "shell/assets/PopUpAssetLoader.h"
#include "shell/dialogs/InternetWarningPopup.h"
#include "shell/dialogs/QelDialog.h"
#include "story/wager/WagerEventManager.h"
#include "support/Harness.h"

#include <gmock/gmock.h>

#include <set>

namespace zorbel {

namespace {

using namespace test;
using testing::ElementsAre;
using testing::IsEmpty;

/// A screen with one button, under the game's own dialog service and toast.
class Popups : public testing::Test {
protected:
    void SetUp() override {
        Scenes::LoadNow("Preview");
        TextStrings::Instance();
        QelTween::Instance();
        Instantiate(Resources::LoadTemplate("FoundationHosts"));
        screen = Spawn("use: ScreenCanvas\nQuitGame: {}\n/SafeArea/Behind: {use: GreenButton, at: [0, -850]}")
                     ->Find("SafeArea");
        screen->Find("Behind")->GetComponent<QelButtonInteractable>()->AddOnClick(nullptr, [this] { ++clicksBehind; });
        RunSeconds(0.7);
    }

    template <class View>
    Ref<View> Watch(Ref<View> view) {
        view->SubscribeClosed(nullptr, [this](const std::string& text) { results.push_back(text); });
        RunSeconds(0.5);
        return view;
    }

    Ref<SceneObject> OpenPopup() const {
        const auto popup = Spawn("use: Popup", screen);
        popup->GetComponent<PlaneTweener>()->Show();
        RunSeconds(0.7);
        return popup;
    }

    /// Taps the object's middle, whatever covers it.
    static void TapAt(Ref<SceneObject> object) {
        const Vec2 point = UiEvents::ScreenRect(*object).Center();
        InputFeed::Press(point);
        InputFeed::Release(point);
        RunFrames(3);
    }

    static Ref<SceneObject> Showing(const std::string& text) {
        for (const VisibleText& shown : UiEvents::VisibleTexts())
            if (shown.text == text)
                return shown.object;
        return nullptr;
    }

    static void Back() {
        InputFeed::PressKey(Key::Escape);
        InputFeed::ReleaseKey(Key::Escape);
        RunSeconds(0.7);
    }

    Ref<SceneObject> screen;
    int clicksBehind = 0;
    std::vector<std::string> results;
};

const ExitDialogOptions QUIT_LEVEL{.text = "Quitting",
                                   .button1Text = "Exit",
                                   .button2Text = "Resume",
                                   .autoClose = true,
                                   .duration = 8,
                                   .pressedButtonText = "Exit",
                                   .hiddenCloseBtn = true};

TEST_F(Popups, TheFrostLiesUnderTheTopOneAndTheBackKeyClosesOnlyThat) {
    const auto first = OpenPopup(), second = OpenPopup(), third = OpenPopup();
    const SceneObject& frost = FrostOverlay::Instance()->Owner();
    EXPECT_EQ(frost.SiblingIndex(), third->SiblingIndex() - 1);
    TapAt(screen->Find("Behind"));

    // As each closes, the frost goes under the one that is now on top, and dims the older ones with the screen.
    Back();
    EXPECT_FALSE(third);
    ASSERT_TRUE(second);
    EXPECT_EQ(frost.SiblingIndex(), second->SiblingIndex() - 1);
    Back();
    EXPECT_FALSE(second);
    ASSERT_TRUE(first);
    EXPECT_EQ(frost.SiblingIndex(), first->SiblingIndex() - 1);
    TapAt(screen->Find("Behind"));
    EXPECT_EQ(clicksBehind, 0);

    Back();
    EXPECT_FALSE(frost.IsActive());
    TapAt(screen->Find("Behind"));
    EXPECT_EQ(clicksBehind, 1);
}

TEST_F(Popups, TheFrostStaysForOneOpenedWhileItFadesAndGoesWithOneDestroyedUnclosed) {
    OpenPopup()->GetComponent<PlaneTweener>()->CloseDestroy();
    RunSeconds(0.2);
    const auto next = OpenPopup();
    EXPECT_TRUE(UiEvents::IsVisible(FrostOverlay::Instance()->Owner()));

    Destroy(next);
    RunSeconds(0.5);
    TapAt(screen->Find("Behind"));
    EXPECT_EQ(clicksBehind, 1);
}

/// A scene load forgets the pop-ups, and the frost then comes back only under those still showing, as a dialog that
/// lasts the whole run: one that closed or was hidden meanwhile leaves the new scene bright and tappable.
TEST_F(Popups, AfterASceneLoadTheFrostComesBackOnlyUnderPopupsStillShowing) {
    const auto frost = FrostOverlay::Instance();
    const auto closed = OpenPopup(), hidden = OpenPopup();
    frost->ResetFrostOverlay();
    closed->GetComponent<PlaneTweener>()->CloseWithoutDisable([] {});
    hidden->SetActive(false);
    RunSeconds(0.7);
    ASSERT_TRUE(closed->IsActive());
    frost->FollowLastingPopups();
    RunSeconds(0.7);
    EXPECT_FALSE(frost->Owner().IsActive());
    TapAt(screen->Find("Behind"));
    EXPECT_EQ(clicksBehind, 1);

    const auto lasting = OpenPopup();
    frost->ResetFrostOverlay();
    frost->FollowLastingPopups();
    RunSeconds(0.7);
    EXPECT_TRUE(frost->Owner().IsActive());
    EXPECT_EQ(frost->Owner().SiblingIndex(), lasting->SiblingIndex() - 1);
    TapAt(screen->Find("Behind"));
    EXPECT_EQ(clicksBehind, 1);
}

/// A held key acts once, and again only after its gap: one press closes one pop-up, not the one beneath as well.
TEST_F(Popups, AHeldBackKeyClosesOnePopupAndRepeatsOnlyAfterItsGap) {
    const auto first = OpenPopup(), second = OpenPopup();
    InputFeed::PressKey(Key::Escape);
    RunSeconds(0.5);
    EXPECT_FALSE(second);
    EXPECT_TRUE(FrostOverlay::Instance()->HasOpenPopups()) << "the one beneath is closing too";
    RunSeconds(0.6);
    InputFeed::ReleaseKey(Key::Escape);
    RunSeconds(0.7);
    EXPECT_FALSE(first) << "the key repeats while it is held";
}

TEST_F(Popups, ADoubleTapActsOnceEvenWhileTimeStandsStill) {
    Time::SetScale(0);
    TapAt(screen->Find("Behind"));
    TapAt(screen->Find("Behind"));
    EXPECT_EQ(clicksBehind, 1);
    RunSeconds(0.5);
    TapAt(screen->Find("Behind"));
    EXPECT_EQ(clicksBehind, 2);
}

TEST_F(Popups, AMessageReportsOnlyItsFirstPressAfterAMoment) {
    QelDialog::Closed.Add(
        nullptr, [this](const std::string& text, const std::string& pressed) { results.push_back(text + pressed); });
    const auto dialog = Watch(QelDialog::Instance()->Show({.text = "Sure?", .buttonsText = {"Yes", "", "No"}}));
    EXPECT_EQ(dialog->buttonParent->GetComponentsInChildren<QelButtonBase>().size(), 2u);
    TapAt(Showing("No"));
    TapAt(Showing("Yes"));
    EXPECT_THAT(results, IsEmpty());
    RunSeconds(0.8);
    EXPECT_THAT(results, ElementsAre("Sure?No", "No"));
    EXPECT_FALSE(dialog);
}

TEST_F(Popups, AMessageClosesWithTimeStoppedButNotWithoutItsCloseButton) {
    Time::SetScale(0);
    const auto locked = Watch(QelDialog::Instance()->Show({.text = "Wait", .showClose = false}));
    const auto plain = Watch(QelDialog::Instance()->Show({.text = "Note"}));
    Back();
    Back();
    EXPECT_THAT(results, ElementsAre(""));
    EXPECT_FALSE(plain);
    EXPECT_TRUE(locked);
    EXPECT_FALSE(Showing(TextStrings::Get(TextId::ID_EXIT_DIALOG)));
}

TEST_F(Popups, ALessonButtonRunsItsActionAndClosesTheMessage) {
    const auto dialog = Watch(QelDialog::Instance()->Show({.text = "Tap", .showClose = false, .showSnowFlake = false}));
    dialog->ShowOverlayButton(screen->Find("Behind"), [this] { results.push_back("lesson"); });
    RunFrames(2);
    TapAt(screen->Find("Behind"));
    EXPECT_THAT(results, ElementsAre("lesson", ""));
    EXPECT_EQ(clicksBehind, 0);
}

/// A message shown without the frost brings its own shade, which dims the screen beneath and takes its taps.
TEST_F(Popups, AMessageWithoutTheFrostDimsTheScreenWithItsShadeAndTakesItsTaps) {
    const auto dialog = Watch(QelDialog::Instance()->Show({.text = "Note", .showSnowFlake = false}));
    const auto shade = dialog->Owner().Find("Shade");
    ASSERT_TRUE(shade);
    EXPECT_TRUE(UiEvents::IsVisible(*shade));
    TapAt(screen->Find("Behind"));
    EXPECT_EQ(clicksBehind, 0);
}

TEST_F(Popups, ResumeJustBeforeTheCountdownEndsResumes) {
    Watch(QelDialog::Instance()->ShowExitDialog(QUIT_LEVEL));
    RunSeconds(7.35);
    TapAt(Showing("Resume"));
    Scenes::LoadNow("Preview");
    RunSeconds(1);
    EXPECT_THAT(results, ElementsAre("Resume"));
}

TEST_F(Popups, AnExitDialogAlsoEndsByCountdownBackKeyAndSceneChange) {
    Watch(QelDialog::Instance()->ShowExitDialog(QUIT_LEVEL));
    EXPECT_TRUE(Showing("Quitting   8"));
    RunSeconds(8);
    Watch(QelDialog::Instance()->ShowExitDialog(QUIT_LEVEL));
    Back();
    Watch(QelDialog::Instance()->ShowExitDialog(QUIT_LEVEL));
    Scenes::LoadNow("Preview");
    RunSeconds(9);
    EXPECT_THAT(results, ElementsAre("Exit", "", QelExitDialogUI::SCENE_CHANGED));
}

TEST_F(Popups, TheExitWarningNamesWhatIsAtStake) {
    for (const bool wager : {false, true}) {
        WagerEventManager::IsWagerLevel = wager;
        const auto dialog = Watch(QelDialog::Instance()->ShowExitDialog({.showCrownRushWarning = true}));
        EXPECT_TRUE(Showing(TextStrings::Get(wager ? TextId::ID_WAGER_QUIT_INFO : TextId::ID_CROWNRUSH_EXIT_WARNING)));
        EXPECT_EQ(dialog->wagerIcon->IsActive(), wager);
        EXPECT_EQ(dialog->crownRushIcon->IsActive(), !wager);
    }
}

TEST_F(Popups, TheBackKeyOnABareScreenQuitsOnlyThroughExit) {
    Back();
    TapAt(Showing("Resume"));
    RunSeconds(0.5);
    EXPECT_FALSE(Engine::IsQuitRequested());

    QelEscape::Instance()->Disable();
    Back();
    EXPECT_FALSE(Showing("Exit"));
    RunSeconds(10);
    Back();
    TapAt(Showing("Exit"));
    EXPECT_TRUE(Engine::IsQuitRequested());
}

/// The key presses a close only while a tap could: one still locked leaves its pop-up in place, and does not let the
/// key ask to leave the game instead.
TEST_F(Popups, TheBackKeyLeavesALockedCloseAlone) {
    const auto popup = OpenPopup();
    const auto close = popup->FindBelow("Close")->GetComponent<QelButtonInteractable>();
    close->SetInteractable(false);
    Back();
    EXPECT_TRUE(popup);
    EXPECT_FALSE(Showing("Exit"));
    close->SetInteractable(true);
    Back();
    EXPECT_FALSE(popup);
}

TEST_F(Popups, TheBackKeyReachesOnlyWhatAPlayerCouldTap) {
    // A back button of the screen, and one that comes into view under a pop-up opened after it.
    int paused = 0, later = 0;
    const auto backButton = [&](int y, int& clicks) {
        const auto button = Spawn(fmt::format("use: CloseButton\nat: [300, {}]", y), screen);
        button->GetComponent<QelButtonInteractable>()->AddOnClick(nullptr, [&clicks] { ++clicks; });
        RunSeconds(0.7);
        return button;
    };
    backButton(700, paused);

    // Without a way out, the pop-up keeps the key: nothing under it is pressed, and no exit dialog opens over it.
    const auto closeless = Spawn("use: Popup\n/Panel/Close: remove", screen);
    closeless->GetComponent<PlaneTweener>()->Show();
    RunSeconds(0.7);
    Back();
    EXPECT_EQ(paused, 0);
    EXPECT_FALSE(Showing("Exit"));
    ASSERT_TRUE(closeless);
    closeless->GetComponent<PlaneTweener>()->CloseDestroy();
    RunSeconds(0.7);
    Back();
    EXPECT_EQ(paused, 1) << "once the pop-up has gone";

    // With one, the newest button under it is passed over for its close, and pressed once it shows.
    const auto popup = OpenPopup();
    backButton(-700, later)->SetAsFirstSibling();
    RunSeconds(0.2);
    Back();
    EXPECT_FALSE(popup);
    EXPECT_EQ(later, 0);
    Back();
    EXPECT_EQ(later, 1);
    EXPECT_EQ(paused, 1);

    // A pop-up's own close is covered too, by a pop-up without one that opens over it.
    const auto under = OpenPopup();
    const auto over = Spawn("use: Popup\n/Panel/Close: remove", screen);
    over->GetComponent<PlaneTweener>()->Show();
    RunSeconds(0.7);
    Back();
    EXPECT_TRUE(under);
    EXPECT_EQ(later + paused, 2);
}

/// Whether the pop-up shows a close button, or another button that the back key presses.
bool HasAWayOut(const SceneObject& popup) {
    return std::ranges::any_of(popup.GetComponentsInChildren<QelEscapeButton>(),
                               [](const Ref<QelEscapeButton>& close) { return close->IsInteractable(); });
}

/// Every pop-up of the templates that has no way out keeps the back key while it covers the screen: the key presses
/// no back button of the screen beneath, as a level's pause, and does not ask to leave the game over it. A strip or a
/// card that leaves the button beneath in reach may leave the key to it too.
TEST_F(Popups, EveryPopupWithoutAWayOutKeepsTheBackKey) {
    const LogCapture log; // Pop-ups shown out of their place may complain; only the back key matters here.
    int pressed = 0;
    const auto backButton = Spawn("use: CloseButton\nat: [440, 840]", screen);
    backButton->GetComponent<QelButtonInteractable>()->AddOnClick(nullptr, [&pressed] { ++pressed; });
    RunSeconds(0.7);
    const auto covers = [&](const SceneObject& popup) {
        const SceneObject* top = UiEvents::TopObjectAt(UiEvents::ScreenRect(*backButton).Center());
        return top && (top->IsInside(popup) || top->IsInside(FrostOverlay::Instance()->Owner()));
    };
    std::vector<std::string> faults;
    int looked = 0;
    ForEachTemplateCopy(screen, [&](const std::string& bundle, const std::string& path, SceneObject& copy) {
        for (const auto& tweener : copy.GetComponentsInChildren<PlaneTweener>(Search::All)) {
            if (!tweener)
                continue;
            for (SceneObject* at = &tweener->Owner(); at && at != screen.Get(); at = at->Parent().Get())
                at->SetActive(true);
            tweener->Show();
            RunSeconds(0.7);
            // One with nothing to show here, as the veteran's crown before its day, hides itself.
            if (tweener && tweener->Owner().IsActive() && !HasAWayOut(tweener->Owner()) && covers(tweener->Owner())) {
                ++looked;
                const std::string where = fmt::format("{}:{} {}", bundle, path, tweener->Owner().Path());
                const int before = pressed;
                Back();
                if (pressed != before)
                    faults.push_back(where + " lets the key press the back button beneath");
                if (Showing(TextStrings::Get(TextId::ID_EXIT))) {
                    faults.push_back(where + " lets the key ask to leave the game");
                    TapAt(Showing(TextStrings::Get(TextId::ID_RESUME)));
                    RunSeconds(0.7);
                }
            }
            if (tweener)
                tweener->Owner().SetActive(false);
            FrostOverlay::Instance()->ResetFrostOverlay();
        }
    });
    EXPECT_GT(looked, 15);
    EXPECT_TRUE(faults.empty()) << faults.size() << " pop-ups without a way out let the back key through:\n"
                                << fmt::format("{}", fmt::join(faults, "\n"));
}

TEST_F(Popups, APopupTurnedOffWithoutClosingKeepsTheBackKeyNoLonger) {
    OpenPopup()->SetActive(false);
    RunSeconds(0.2);
    Back();
    EXPECT_TRUE(Showing("Exit"));
}

TEST_F(Popups, BuyingReportsThePriceAlsoInArabic) {
    TextStrings::Instance()->Initialize("AR");
    for (const char* price : {"$4.99", "4,99 €", "12 د.إ (AED)"}) {
        const auto dialog = Watch(QelDialog::Instance()->ShowBuy({.price = price, .hostAnimName = "free treasure"}));
        TapAt(dialog->Owner().FindBelow("Buy"));
        RunSeconds(0.5);
    }
    EXPECT_THAT(results, ElementsAre("$4.99", "4,99 €", "12 د.إ (AED)"));
}

TEST_F(Popups, ToastsTakeTurnsInRealTimeAndASceneLoadDropsOnlyTheOneShown) {
    Time::SetScale(0);
    const auto toast = QelToast::Instance();
    toast->Show("first", 1.5f);
    toast->Show("");
    toast->Show("second");
    toast->Show("third");
    RunSeconds(1.7);
    EXPECT_TRUE(Showing("first"));
    RunSeconds(1);
    EXPECT_TRUE(Showing("second"));
    Scenes::LoadNow("Preview");
    EXPECT_FALSE(toast->IsVisible());
    RunSeconds(4.2);
    EXPECT_TRUE(Showing("third"));

    TextStrings::Instance()->Initialize("AR");
    toast->Show("مرحبا");
    RunSeconds(1);
    EXPECT_TRUE(toast->textUI->GetRTL());
}

/// A message keeps clear of the control whose tap brought it: over its usual place, it shows above the control. One
/// that a tap lower down brought, or no tap, such as coins that came in as a pop-up opened, shows above the button
/// that its usual place would cover; where none is, it stands where it always does.
TEST_F(Popups, AToastKeepsClearOfTheControlWhoseTapBroughtIt) {
    const auto toast = QelToast::Instance();
    std::string text;
    const auto toastOnTap = [&](const Ref<SceneObject>& control) {
        control->GetComponent<QelButtonInteractable>()->AddOnClick(nullptr, [&] { toast->Show(text, 1); });
    };
    const auto shownAfterTapping = [&](Ref<SceneObject> control, const std::string& message) {
        text = message;
        TapAt(control);
        RunSeconds(1);
        EXPECT_TRUE(Showing(message));
        const Rect shown = UiEvents::ScreenRect(toast->canvasGroup->Owner());
        RunSeconds(1.5);
        return shown;
    };
    toastOnTap(screen->Find("Behind"));
    const Rect usual = shownAfterTapping(screen->Find("Behind"), "usual");
    // The message usually stands 330 above the screen's foot.
    const auto button = Spawn("use: GreenButton\nanchor: bottom\nat: [0, 380]", screen);
    toastOnTap(button);
    const Rect control = UiEvents::ScreenRect(*button);
    ASSERT_TRUE(control.Overlaps(usual));
    for (const auto& [tapped, message] :
         {std::pair{button, "clear"}, std::pair{screen->Find("Behind"), "tapped below"}}) {
        const Rect clear = shownAfterTapping(tapped, message);
        EXPECT_GT(clear.Min().y, control.Max().y) << message;
        EXPECT_LT(clear.Min().y, control.Max().y + 60) << message << ": just above the control";
    }
    // Over two buttons, it stands above the higher of them.
    const auto lower = Spawn("use: GreenButton\nanchor: bottom\nat: [0, 300]", screen);
    ASSERT_TRUE(UiEvents::ScreenRect(*lower).Overlaps(usual));
    EXPECT_GT(shownAfterTapping(screen->Find("Behind"), "above both").Min().y, control.Max().y);
    lower->SetActive(false);
    button->SetActive(false);
    EXPECT_EQ(shownAfterTapping(screen->Find("Behind"), "usual again"), usual);
    button->SetActive(true);

    // A control high up whose message would stand over the button below stands it just above that control instead.
    const auto high = Spawn("use: BlueButton\nanchor: bottom\nat: [0, 1200]", screen);
    high->GetComponent<QelButtonInteractable>()->AddOnClick(nullptr, [&] { toast->Show(text, 1); });
    const Rect highControl = UiEvents::ScreenRect(*high);
    const Rect over = shownAfterTapping(high, "over the other");
    EXPECT_FALSE(over.Overlaps(control));
    EXPECT_GT(over.Min().y, highControl.Max().y);
    EXPECT_LT(over.Min().y, highControl.Max().y + 60) << "just above the control";
}

TEST_F(Popups, TheInternetWarningSaysOneOfItsTwoTextsAndEitherButtonClosesIt) {
    const std::set<std::string> texts = {TextStrings::Get(TextId::ID_NOINTERNET_WARNING1),
                                         TextStrings::Get(TextId::ID_NOINTERNET_WARNING2)};
    std::set<std::string> shown;
    for (int time = 0; time < 12; ++time) {
        const auto popup = Instantiate(PopUpAssetLoader::GetInernetWarningPopUp(), screen);
        popup->GetComponent<InternetWarningPopup>()->Show();
        RunSeconds(0.7);
        const std::string text = popup->GetComponent<InternetWarningPopup>()->desc->Get();
        EXPECT_TRUE(texts.contains(text)) << text;
        shown.insert(text);
        TapAt(time % 2 == 0 ? Showing(TextStrings::Get(TextId::ID_OK)) : popup->FindBelow("Close"));
        RunSeconds(0.7);
        EXPECT_FALSE(popup);
    }
    EXPECT_EQ(shown, texts);
    TapAt(screen->Find("Behind"));
    EXPECT_EQ(clicksBehind, 1);
}

} // namespace

} // namespace zorbel
