// The tester window's drawing and its buttons, section by section.
#include "accounts/rating/RateDialog.h"
#include "board/IBubbleBoard.h"
#include "events/EventTable.h"
#include "events/bonanza/CoinBonanzaManager.h"
#include "events/buildoclock/BuildOClockManager.h"
#include "events/liveops/LiveOpsManager.h"
#include "events/quests/QelQuestManager.h"
#include "events/short/PowerUpRushManager.h"
#include "foundation/Constants.h"
#include "foundation/QelLog.h"
#include "foundation/QelSetting.h"
#include "foundation/time/UnbiasedTime.h"
#include "gamedata/inventory/ItemManager.h"
#include "gamedata/levels/GlobalData.h"
#include "platform/core/Clock.h"
#include "platform/core/Format.h"
#include "platform/render/Screen.h"
#include "platform/scene/Scenes.h"
#include "platform/services/RatingPrompt.h"
#include "platform/ui/ImmediateGui.h"
#include "play/GameplayController.h"
#include "play/endless/NItemManager.h"
#include "play/endless/NeverlandManager.h"
#include "play/scene/GameSceneController.h"
#include "rewards/GiftManager.h"
#include "rewards/localgift/PlayGiftManager.h"
#include "services/ads/AdController.h"
#include "services/ads/ShowAdsRequestUI.h"
#include "services/notifications/LocalNotifications.h"
#include "settings/ContactUsButton.h"
#include "settings/tester/QelTesterTool.h"
#include "settings/tester/TestLevels.h"
#include "settings/tester/TesterNumbers.h"
#include "shell/QelLoading.h"
#include "shell/map/LevelSelectController.h"
#include "shell/map/lessons/MapUI_FTUE.h"
#include "shell/map/popups/ShowAdPopup.h"
#include "store/piggy/GoldPiggyBankManager.h"
#include "store/screens/BuyDialog.h"
#include "story/lovetale/LoveTaleHandler.h"
#include "story/pass/ZidivuvIrirManager.h"
#include "story/wager/WagerEventManager.h"
#include "village/home/RaidTutorial.h"
#include "village/raid/RaidController.h"
#include "village/raid/RaidManager.h"
#include "village/tourney/NewTourneyManager.h"

#include <algorithm>
#include <functional>

namespace zorbel {
namespace {

constexpr float SCROLLBAR_PIXELS = 40;
/// The most keys of a kind that a run counts as collected.
constexpr int MAX_COLLECTED_KEYS = 10;

// The word becomes part of a button's label, so a label given to `Press` has to carry the switch's
// present state: "LoveTaleFalse" before the press, "LoveTaleTrue" after it.
std::string Shows(bool value) {
    return value ? "True" : "False";
}

// Does nothing where no `QelLoading` exists: the buttons that end with this call still change the
// data, but the scene on screen stays.
void LoadThroughTransition(int scene) {
    if (QelLoading::HasInstance())
        QelLoading::Instance()->ShowLevelLoadingEffect(scene);
}

} // namespace

// Draws one pass in one of three states: hidden, the lone "^", or the open window with its Close
// button above it. A press on "^" or "Close" takes effect on the next pass, since the state is
// read once at the top.
void TestLevels::OnGui() {
    // Going through `SetShowing` rather than just returning also lets go of the touch blocker;
    // otherwise the game would stay without touches behind a window that nobody can see.
    if (!IsShown()) {
        // Hidden with the console: it opens closed again.
        if (showDebugControls)
            SetShowing(false);
        return;
    }
    // Set before the "^" is drawn too, so that both states share the style. A `fontSize` of 10
    // still gives 24, and one of 30 stays 30.
    ImmediateGui::SetStyle({.fontSize = static_cast<float>(std::max(fontSize, 24)), .scrollbarSize = SCROLLBAR_PIXELS});
    if (!showDebugControls) {
        if (ImmediateGui::Button(testButtonRect, "^"))
            SetShowing(true);
        return;
    }
    // Drawn before the window, so that it lies behind the buttons.
    ImmediateGui::DrawSprite(windowRect, tex);
    ImmediateGui::BeginWindow(windowRect, "Tester Tool");
    ImmediateGui::BeginScroll(scrollPosition);
    DrawWindow();
    ImmediateGui::EndScroll();
    ImmediateGui::EndWindow();
    // Right-aligned with the window and sitting on its top edge, outside the scrolled part. A
    // window at x 0, y 100 and 600 wide, with buttons of 150 by 80, puts Close at x 450, y 20.
    const Rect close{windowRect.x + windowRect.width - buttonWidth, windowRect.y - buttonHeight,
                     static_cast<float>(buttonWidth), static_cast<float>(buttonHeight)};
    ImmediateGui::DrawSprite(close, tex);
    if (ImmediateGui::Button(close, "Close"))
        SetShowing(false);
}

// Runs the window's own layout code with `pressing` set, so that a button needs no second table of
// actions. It asks for `IsAllowed` only, not `IsShown`: a label can be pressed while the window is
// closed or the console is off. The answer tells whether the label was met, not whether its action
// found the manager it needs.
bool TestLevels::Press(std::string_view label) {
    if (!IsAllowed())
        return false;
    // These two are drawn by `OnGui` outside `DrawWindow`, so the walk below would never meet
    // them.
    if (label == "^" || label == "Close") {
        SetShowing(label == "^");
        return true;
    }
    // A filled `pressing` is what turns `DrawWindow` from drawing into searching, so the label
    // must not be empty, and it has to be cleared again before the next drawn pass.
    pressing = label;
    pressed = false;
    DrawWindow();
    pressing.clear();
    return std::exchange(pressed, false);
}

// In a drawn pass this lays the button out. In a pass of `Press` it draws nothing and compares
// labels, and the caller's `if` runs the action just as it does after a click.
bool TestLevels::DoButton(const std::string& label, Vec2 size) {
    if (pressing.empty())
        return ImmediateGui::LayoutButton(label, size);
    // Only the first match counts. A press can change later labels or flip a switch, and without
    // `pressed` a second button with the same text would fire in the same walk.
    if (pressed || label != pressing)
        return false;
    pressed = true;
    return true;
}

// Serves both the drawn pass and `Press`. Whatever touches the immediate-mode GUI directly is held
// back by `drawing`, because `Press` may run outside a GUI pass; the sections themselves need no
// such check as long as they go through `DoButton`.
void TestLevels::DrawWindow() {
    const bool drawing = pressing.empty();
    const auto heading = [drawing](std::string_view text) {
        if (drawing)
            ImmediateGui::Label(text);
    };
    // The text is handed over by reference to a member, so what is typed lasts between passes.
    // Each field comes before its section, whose buttons then read the newest text.
    const auto field = [this, drawing](std::string_view name, std::string& text) {
        if (drawing)
            ImmediateGui::TextField(name, text, static_cast<float>(buttonWidth * 2));
    };
    if (drawing)
        ImmediateGui::Space(static_cast<float>(std::max(fontSize, 24)));
    heading("In Game");
    InGameSection();
    heading("Raid");
    field("gems", gems);
    RaidSection();
    heading("Level");
    field("levels", levels);
    LevelSection();
    heading("Generic Game Related");
    GenericSection();
    heading("Game Mode / Events");
    EventSection();
    heading("Shop");
    field("coins", coins);
    ShopSection();
    heading("Time");
    TimeSection();
    heading("Star Duel/Wager");
    DuelSection();
    heading("Plugins");
    PluginSection();
}

void TestLevels::InGameSection() {
    // Looked up afresh on each pass and null where there is no instance, so no pointer is kept
    // across a change of scene.
    const auto play = GameplayController::HasInstance() ? GameplayController::Instance() : nullptr;
    const auto scene = GameSceneController::HasInstance() ? GameSceneController::Instance() : nullptr;
    // `DoButton` stands first in this and the following conditions for a reason: it must run on
    // each pass for the button to be laid out. With the null check in front, the button would
    // vanish and `Press` would not find its label. As it is, a press without a running game is
    // simply swallowed.
    if (DoButton("Finish Level") && play && play->_bubbleBoard)
        play->_bubbleBoard->DropEveryThing();
    if (DoButton("Add 10 balls") && play) {
        play->AddMoreBall(10);
        play->UpdateHUD();
    }
    // The call is repeated five times, as it takes no count.
    if (DoButton("Reduce 5 balls") && play)
        for (int i = 0; i < 5; ++i)
            play->ReduceShootTrigger();
    if (DoButton("Continue Popup") && scene)
        scene->ShowContinueMenu(true);
    // Loads the active scene over itself directly, without the loading effect that the map and
    // raid buttons use.
    if (DoButton("Reload Level"))
        Scenes::Load(Scenes::Active()->index);
    if (DoButton("Bird Reward ") && play)
        play->BirdIsDead(Owner().Position());
    if (DoButton("Chest Reward") && scene && GiftManager::HasInstance())
        // From the window's host: the level has no chest of its own to fly from.
        scene->GiveGift(GiftManager::Instance()->GetGameWinVideoGiftBoxReward(), true, true, Owner());
    if (DoButton("Gratification") && play)
        play->ShowGratifications();
    if (DoButton("Switch Mode") && QelSetting::HasInstance()) {
        // A reference into the user's settings, so the flip changes the setting itself and not a
        // copy.
        bool& tapToShoot = QelSetting::Instance()->userSetting.tapToShoot;
        tapToShoot = !tapToShoot;
    }
    // Two buttons, silver first. The key goes to the inventory in both cases, and to the endless
    // run's count only where such a run exists.
    for (const bool silver : {true, false})
        if (DoButton(silver ? "Add 1 Silver Key" : "Add 1 Gold Key") && NItemManager::HasInstance()) {
            NItemManager::Instance()->AddKeys(1, silver);
            if (NeverlandManager::HasInstance()) {
                const auto endless = NeverlandManager::Instance();
                int& collected = silver ? endless->SilverKeyCollected : endless->GoldKeyCollected;
                // The run's count stops at the cap while the inventory still gets its key: 9
                // becomes 10, and 10 stays 10.
                collected = std::min(collected + 1, MAX_COLLECTED_KEYS);
            }
        }
    if (DoButton("Fill Bubble Chest") && play)
        play->FillBubbleChestForTesting();
}

void TestLevels::RaidSection() {
    const bool onMap = LevelSelectController::HasInstance();
    // The amount comes from the "gems" field above the section; text that is not a whole number
    // adds 0.
    if (DoButton("Add Raid gems") && RaidController::HasInstance())
        RaidController::Instance()->UpdatePlayerGems(TesterNumbers::WholeOrZero(gems), false);
    // The data is reset before the raid scene is loaded, so that the scene starts from the reset
    // village.
    if (DoButton("Reset Village")) {
        RaidController::ResetVillageAndTutorial();
        LoadThroughTransition(Constants::Levels::RAID);
    }
    // The tutorial's state is kept in three places, the map's lessons, the raid tutorial and the
    // village's own flag, and all three are set. The map is loaded last, so that it comes up with
    // the stored result.
    if (DoButton("Skip Tutorial") && onMap) {
        MapUI_FTUE::FinishRaidTutorial();
        RaidTutorial::SetBatchTutorialComplete();
        Village village = RaidManager::GetPlayerVillage();
        // `village` is a local value, so the flag counts only once `UpdateVillageData` has been
        // given it.
        village.IsTutorialFinished = true;
        RaidManager::UpdateVillageData(village);
        LoadThroughTransition(Constants::Levels::MAP);
    }
    // Prepares the stored state in two steps: a raid count above 10 and a shield that has run out.
    if (DoButton("Attacked by someone") && onMap) {
        PlayerRaidData raids = RaidManager::GetPlayerRaidData();
        // Raises low counts only: 4 becomes 11, while 25 stays 25.
        if (raids.totalRaids <= 10)
            raids.totalRaids = 11;
        RaidManager::UpdatePlayerRaidData(raids);
        Village village = RaidManager::GetPlayerVillage();
        // Here the "gems" field is read as hours: "3" makes the shield end three hours ago, and an
        // empty field makes it end now.
        village.ShieldEndTime = UnbiasedTime::UtcNow().AddHours(-TesterNumbers::WholeOrZero(gems));
        RaidManager::UpdateVillageData(village);
    }
}

void TestLevels::LevelSection() {
    if (DoButton("Lock All Level"))
        LockAllLevels(MAX_LEVEL);
    if (DoButton("Unlock All Level"))
        UnlockAllLevels(MAX_LEVEL);
    // Locks everything first, so the result does not depend on what was open before. One is taken
    // off the typed number: "50" calls `Unlock` with 49.
    if (DoButton("Unlock Till")) {
        LockAllLevels(MAX_LEVEL);
        Unlock(TesterNumbers::WholeOrZero(levels) - 1);
        LoadThroughTransition(Constants::Levels::MAP);
    }
    // Adds to what is already open: nothing is locked first, and the typed number goes to `Unlock`
    // as it is, so "50" means 50 here and 49 in the button above.
    if (DoButton("Unlock +")) {
        Unlock(TesterNumbers::WholeOrZero(levels));
        LoadThroughTransition(Constants::Levels::MAP);
    }
}

void TestLevels::GenericSection() {
    // The label is the theme's name and changes with each press, so `Press` needs the present
    // `currentTheme`, "Regular" at the start.
    if (DoButton(currentTheme))
        NextTheme();
    if (DoButton("Refresh Quest") && QelQuestManager::HasInstance())
        QelQuestManager::Instance()->RefreshQuest();
    // Sets the counters straight to their ends through references to the tasks; no other quest
    // call is made here.
    if (DoButton("Complete Quest") && QelQuestManager::HasInstance())
        for (QelQuestTask& task : QelQuestManager::Instance()->ActiveQuest().tasks)
            task.counter = task.endCounter;
    if (DoButton("Reset DATA"))
        Prefs::DeleteAll();
    if (DoButton("Contact Us")) {
        // A sender of its own, never shown, so that it needs no button.
        const auto object = SceneObject::Create("ContactUs");
        // Switched off before the component is added, so that the component joins an object that
        // is already inactive.
        object->SetActive(false);
        object->AddComponent<ContactUsButton>()->SendMailForTester(std::nullopt);
        Destroy(object);
    }
    if (DoButton("Show AdPopup") && ShowAdPopup::HasInstance())
        ShowAdPopup::Instance()->ShowAdsRequestPopup(ShowAdsRequestUI::Origin::WelcomePopup);
    if (DoButton("RateUS Dialog"))
        RateDialog::Prompt();
    if (DoButton("NewRate\nDialog"))
        RateDialog::PromptNewRateUI();
    if (DoButton("TestZidivuvIrir" + Shows(TestZidivuvIrir)))
        TestZidivuvIrir = !TestZidivuvIrir;
    if (DoButton("Unlock pass tier") && ZidivuvIrirManager::HasInstance())
        ZidivuvIrirManager::Instance()->UnlockNewTier();
}

// Draws the section in two parts: the rows of `own` with the table's starters woven in between
// them, then the love tale's buttons, which keep a fixed place at the end.
void TestLevels::EventSection() {
    const auto liveOps = LiveOpsManager::HasInstance() ? LiveOpsManager::Instance() : nullptr;
    const auto rush = PowerUpRushManager::HasInstance() ? PowerUpRushManager::Instance() : nullptr;
    // The window's own buttons of the events; each timed event's button that starts it takes its place among them.
    const std::function<void()> own[] = {
        [&] {
            if (DoButton("Build'O'Rama " + Shows(TestBuildORama)))
                TestBuildORama = !TestBuildORama;
        },
        [&] {
            if (DoButton("New Build'O'Rama - Building " + Shows(TestNewBuildORama)))
                TestNewBuildORama = !TestNewBuildORama;
        },
        [&] {
            if (DoButton("+Gold Pins") && BuildOClockManager::HasInstance())
                BuildOClockManager::Instance()->IncrementTotalGoldPins();
        },
        [&] {
            // Unlike the two switches above, this one is written to `Prefs` and so outlasts the
            // session. Its label reads the stored value back.
            if (DoButton("BOR Tester " + Shows(IsTesterModeOnForBuildOClock())))
                Prefs::SetBool(BuildOClockTestKey, !IsTesterModeOnForBuildOClock());
        },
        [&] {
            // One row with two faces: it starts the event while that is not live, and adds
            // progress once it is. Only one of the two labels exists at a time, so `Press` finds
            // "Add Key Rush Keys" only after the event has begun.
            if (IsEventLive(TesterLiveEvent::KeyRush)) {
                if (DoButton("Add Key Rush Keys")) {
                    liveOps->IncrementKeys();
                    liveOps->AddKeysForCurrentLevel();
                }
            } else if (DoButton("KR")) {
                SetCurrentEvent(TesterLiveEvent::KeyRush);
            }
        },
        // Twenty-five coins, whatever the label says.
        [&] {
            if (DoButton("Add 2 Coin to Piggy") && GoldPiggyBankManager::HasInstance())
                GoldPiggyBankManager::Instance()->AddCoins(25);
        },
        [&] {
            // Scores 25 stars for the level that `GlobalData::Level` holds at the moment of the
            // press.
            if (DoButton("Tourney Score") && NewTourneyManager::HasInstance())
                NewTourneyManager::Instance()->AddMyStars(GlobalData::Level, 25, true);
        },
        [&] {
            if (DoButton("AddCoins\nCoinBonanza") && CoinBonanzaManager::HasInstance())
                CoinBonanzaManager::Instance()->AddCoinsForTesting();
        },
        [&] {
            if (DoButton("Bomb\nRush") && rush)
                rush->StartBombRushForTesting();
        },
        [&] {
            if (DoButton("Fireball\nRush") && rush)
                rush->StartFireballRushForTesting();
        },
        // The snake's, whatever the label says.
        [&] {
            if (DoButton("Freeze\nRush") && rush)
                rush->StartSnakeRushForTesting();
        },
        [&] {
            if (IsEventLive(TesterLiveEvent::FeedingFrenzy)) {
                if (DoButton(" Frenzy PRogress")) {
                    liveOps->IncrementFrenzyFoodItems();
                    liveOps->AddFrenzyFoodOfCurrentLevel();
                }
            } else if (DoButton("Frenzy\nFeed")) {
                SetCurrentEvent(TesterLiveEvent::FeedingFrenzy);
            }
        },
        [&] {
            if (DoButton("RM\n" + Shows(TestRewardMultiplier)))
                TestRewardMultiplier = !TestRewardMultiplier;
        },
        [&] {
            if (IsEventLive(TesterLiveEvent::PuzzleQuest)) {
                if (DoButton("Puzzle-Progress")) {
                    // The puzzle quest is moved on by the same two key calls as the key rush.
                    liveOps->IncrementKeys();
                    liveOps->AddKeysForCurrentLevel();
                }
            } else if (DoButton("Puzzle\nQuest")) {
                SetCurrentEvent(TesterLiveEvent::PuzzleQuest);
            }
        },
    };
    // Built once, on the first pass, and kept. The filter lets through only events with a
    // `testerPress`, which is why the walk below calls it without a check.
    static const auto starters =
        EventTable::InPlaces([](const EventDescriptor& event) { return event.testerPress != nullptr; },
                             [](const EventDescriptor& event) { return event.testerPlace; });
    // `Walk` addresses the window's own buttons by their index in `own` and the starters by
    // `testerPlace`. Adding, removing or moving a row therefore changes the numbers that those
    // places are set against.
    EventTable::Walk(
        std::size(own), starters, [](const EventDescriptor& event) { return event.testerPlace; },
        [&](std::size_t row) { own[row](); },
        [&](const EventDescriptor& event) {
            if (DoButton(event.testerLabel))
                event.testerPress();
        });
    if (DoButton("LoveTale" + Shows(loveTaleTest)))
        loveTaleTest = !loveTaleTest;
    const auto tale = LoveTaleHandler::HasInstance() ? LoveTaleHandler::Instance() : nullptr;
    if (DoButton("LT-Level-Increment") && tale)
        tale->MarkLevelComplete();
    if (DoButton("LT-Reset") && tale)
        tale->ResetRewardAndLevel();
    // Takes its number from the "coins" field, which is drawn further down under "Shop".
    if (DoButton("LoveTale-Set") && tale)
        tale->UpdateSetForTesting(TesterNumbers::WholeOrZero(coins));
}

void TestLevels::ShopSection() {
    if (DoButton("Add Coins") && GiftManager::HasInstance())
        GiftManager::Instance()->AddGems(TesterNumbers::WholeOrZero(coins), ReasonLabel::Testing);
    // Reads the same field as "Add Coins". The result of the attempt is not looked at, so the
    // window shows nothing of a refusal.
    if (DoButton("Spend Coins") && ItemManager::HasInstance())
        ItemManager::Instance()->TrySpendGems(TesterNumbers::WholeOrZero(coins), ReasonLabel::Testing);
    if (DoButton("WelcomePack"))
        BuyDialog::BuyItem("WelcomePack", {}, {}, false, "MapAdPopup");
    if (DoButton("Premium Pack"))
        BuyDialog::BuyItem("PremiumPack", {}, {}, false, "MapAdPopup");
}

void TestLevels::TimeSection() {
    // The label shows the device's date moved on by `localDay`: with 2 on the 3rd it reads the
    // 5th, and a press makes it the 6th on the next pass.
    if (DoButton("AddDay\n" + Clock::Now().AddDays(localDay).ToString("d")))
        ++localDay;
    // Moves in steps of 15, so the label goes from "Day Difference0" to "Day Difference15" and on
    // to "Day Difference30".
    if (DoButton(daysDifference + std::to_string(days)))
        days += 15;
    // The text and the flag flip together and must stay in step, as the text is the only sign of
    // the flag in the window: "LT" stands for off, "UT" for on.
    if (DoButton(timeButtonText)) {
        timeButtonText = timeButtonText == "LT" ? "UT" : "LT";
        IS_DEVICE_TIME = !IS_DEVICE_TIME;
    }
    if (DoButton("Updating time offset") && UnbiasedTime::HasInstance())
        UnbiasedTime::Instance()->UpdateTimeOffset();
}

void TestLevels::DuelSection() {
    if (DoButton("TestStarDual" + Shows(TestStarDuel())))
        SetTestStarDuel(!TestStarDuel());
    // Flips only where a `WagerEventManager` exists, whereas the duel's switch above needs no
    // manager.
    if (DoButton("wAGER - " + Shows(TestWager())) && WagerEventManager::HasInstance())
        SetTestWager(!TestWager());
}

// Flips the test mode and then schedules the whole batch, whichever way the flip went. The flag
// changes even where there is no `LocalNotifications`; only the scheduling needs the instance.
void TestLevels::ScheduleTestNotifications() {
    QelLog::Info("Test Schedule notification after 120 seconds and miss you after 1 hour");
    LocalNotifications::isTest = !LocalNotifications::isTest;
    if (!LocalNotifications::HasInstance())
        return;
    const auto notifications = LocalNotifications::Instance();
    // Comes before the first schedule call, so that the batch goes to a service that has been
    // initialised.
    notifications->ForceInit();
    // In seconds, and shared by the batch; the last two calls take no delay from here.
    constexpr int DELAY = 120;
    notifications->ScheduleFullLife(DELAY);
    notifications->ScheduleTourneyStart(DELAY);
    notifications->ScheduleTourneyEnd(DELAY);
    notifications->ScheduleMinionNotification(DELAY);
    notifications->ScheduleMiniBossNotification(DELAY);
    notifications->ScheduleBossNotification(DELAY);
    notifications->ScheduleNeverlandTicket(DELAY);
    notifications->ScheduleZidivuvIrir(DELAY);
    notifications->ScheduleBuildORama(DELAY);
    notifications->ScheduleCatchTheThiefHalfEventFinish(DELAY);
    notifications->ScheduleCatchTheThief(DELAY);
    notifications->ScheduleRaceStart(DELAY);
    notifications->ScheduleRaceHalfWay(DELAY);
    notifications->SchedulePiggyBank(DELAY);
    notifications->ScheduleDeadUserNotificationsForTesting();
    notifications->DummyMissYou();
}

void TestLevels::PluginSection() {
    if (DoButton("TEST SUITE"))
        AdController::ShowMediationTestSuite();
    if (DoButton("AddStars" + Shows(AddDummyStars)))
        AddDummyStars = !AddDummyStars;
    // The store's own review sheet, or, where there is none, its rating page.
    if (DoButton("Native RateUs") && !RatingPrompt::Get().OpenInAppReview())
        RatingPrompt::Get().OpenRatingPage();
    // Needs both the tool and its console object; with either one absent the press has no effect.
    if (DoButton("Open Console") && QelTesterTool::HasInstance())
        if (const auto console = QelTesterTool::Instance()->debugConsole)
            console->SetActive(true);
    if (DoButton(std::string("Notify Test:") + (LocalNotifications::isTest ? "On" : "Off")))
        ScheduleTestNotifications();
    const auto notifications = LocalNotifications::HasInstance() ? LocalNotifications::Instance() : nullptr;
    if (DoButton("Big Notification") && notifications)
        notifications->ScheduleBigBannerNotification();
    // A small batch with staggered values, 5, 10 and 15, apart from the 120-second one; the raid
    // call takes no value.
    if (DoButton("Notify Event") && notifications) {
        notifications->ScheduleSpinWheel(5);
        notifications->ScheduleTourneyStart(10);
        notifications->ScheduleNeverlandTicket(15);
        notifications->ScheduleRaidNotification();
        notifications->ScheduleNewMissYouNotification(5);
    }
    if (DoButton("Load Inter"))
        AdController::LoadInterstitialAd();
    if (DoButton("Show Inter"))
        AdController::ShowInterstitialAd();
    if (DoButton("Load Rewar"))
        AdController::LoadRewardedVideoAd();
    if (DoButton("Show Rewar"))
        AdController::ShowRewardedVideoAd();
    // Taller than the usual button because of the two-line label: a twelfth of the screen's
    // height, rounded to whole pixels, so 1280 gives 107.
    const Vec2 premiumSize(static_cast<float>(buttonWidth), std::nearbyint(Screen::Size().y / 12));
    if (DoButton("DisablePremium\n" + Shows(DisablePremiumFactor), premiumSize))
        DisablePremiumFactor = !DisablePremiumFactor;
    if (DoButton("Reset LocalGift") && PlayGiftManager::HasInstance())
        PlayGiftManager::Instance()->MarkReady();
}

} // namespace zorbel
