/*
 * Spawns the live event screens, the pre-level view, the dish pop-up, the strip in the level and
 * two map buttons, and checks what they show for a given state. StartEvent puts an event of the
 * wanted kind into the shared LiveOpsManager; a test then sets the counters by hand and has the
 * screen refresh itself. The screens read their numbers from that manager, so its data has to be
 * set before the refresh, tick or activation that shows them.
 */
#include "events/liveops/CrownrushOverlay.h"
#include "events/liveops/EventButton.h"
#include "events/liveops/FeedFrenzyInfoPopUp.h"
#include "events/liveops/KeyProgressionUI.h"
#include "events/liveops/LiveOpsManager.h"
#include "events/liveops/LiveOpsView.h"
#include "foundation/loop/QelUpdateManager.h"
#include "foundation/storage/QelJsonConvert.h"
#include "foundation/ui/text/QelText.h"
#include "foundation/ui/widgets/ProgressBar_Controller.h"
#include "gamedata/inventory/ItemManager.h"
#include "localization/TextStrings.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "shell/map/buttons/MapEventButtonHandler.h"
#include "support/GameData.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

namespace zorbel::test {
namespace {

// Starts a 24 hour event of the given kind, whatever was on record. The fresh model matters,
// because SetLiveEvent refuses a new event while the old one is live and for a day after it. The
// clock then moves a second on, past the moment of the start.
Ref<LiveOpsManager> StartEvent(LiveEvent type) {
    Spawn("use: Sprites/LiveEvents");
    const auto liveOps = LiveOpsManager::Instance();
    liveOps->LiveEventsData = LiveOpsModel();
    liveOps->LiveEventsData.SetLiveEvent(LiveEventModel(type, 24));
    Clock::Advance(TimeSpan::FromSeconds(1));
    return liveOps;
}

TEST(LiveOpsScreens, ThePreLevelKeysShowTheirCountASliverAtNoneAndTheChestOnceTheGoalIsMet) {
    UsePlainLevels();
    const auto liveOps = StartEvent(LiveEvent::KeyRush);
    const auto view = Spawn("use: Map/LiveOpsView")->GetComponent<LiveOpsView>();
    // With a goal of 25, 10 keys fill 10 / 25 = 0.4 of the bar. None still shows 0.5 / 25 = 0.02,
    // so the bar is not quite empty. With 27 the text keeps the full count, the bar stands at 1 /
    // 25 = 0.04 and the chest appears.
    const struct {
        int keys;
        const char* text;
        float bar;
        bool chest;
    } cases[] = {{10, "10/25", 10 / 25.f, false}, {0, "0/25", 0.5f / 25, false}, {27, "27/25", 1 / 25.f, true}};
    for (const auto& [keys, text, bar, chest] : cases) {
        // The count is written straight into the model, so the view shows it only after
        // SetPlayPopup has run again.
        liveOps->LiveEventsData.KeysCollected = keys;
        view->SetPlayPopup();
        EXPECT_TRUE(view->KeyRushContent->IsActive()) << keys;
        EXPECT_EQ(view->CurrentKeysCollected->Get(), text);
        EXPECT_FLOAT_EQ(view->KeyProgressionSlider->CurValue(), bar) << keys;
        EXPECT_EQ(view->ClaimButton->IsActive(), chest) << keys;
    }

    // Without taking part, the level's own goal.
    liveOps->SetParticipatingEvents(false);
    view->SetPlayPopup();
    EXPECT_FALSE(view->KeyRushContent->IsActive());
    EXPECT_TRUE(view->banner->Owner().IsActive());
    EXPECT_EQ(view->gameModeTitle->Get(), TextStrings::Get(TextId::ID_RESCUE_VOVUDO));
}

TEST(LiveOpsScreens, ACookedDishIsCollectedOnceAndTheNextDishIsStoredWithIt) {
    const auto liveOps = StartEvent(LiveEvent::FeedingFrenzy);
    // The second dish needs 8 items and 9 are banked, so the text stops at 8/8 and the button to
    // collect takes the place of the one to play on. The indicators count from 0, which makes [1]
    // the second stage.
    liveOps->LiveEventsData.FeedingFrenzyStage = 2;
    liveOps->LiveEventsData.FeedingFrenzyItemsCollected = 9;
    const auto popup = Spawn("use: eventpopups:FeedingFrenzyInfoPopUp")->GetComponent<FeedFrenzyInfoPopUp>();
    popup->Show();
    EXPECT_EQ(popup->progressText->Get(), "8/8");
    EXPECT_EQ(popup->Stage3Target->Get(), "x16");
    EXPECT_TRUE(popup->collectBtn->IsActive());
    EXPECT_FALSE(popup->playNextBtn->IsActive());
    EXPECT_TRUE(popup->stageIndicator[1]->IsActive());

    // Read before the click, since the balance is compared as a difference and not as a fixed sum.
    const int coins = ItemManager::Gems;
    popup->OnCollectBtnClick();
    // The second click comes before any frame has run, as a quick double tap would. It must
    // neither pay another 50 coins nor move on a further stage.
    popup->OnCollectBtnClick();
    RunSeconds(10);
    EXPECT_EQ(ItemManager::Gems, coins + 50) << "the second dish's coins, once";
    EXPECT_EQ(liveOps->LiveEventsData.FeedingFrenzyStage, 3);
    // Read back from the preferences and not from the manager, so this shows that the next stage
    // and the emptied count were saved together.
    const auto stored = QelJsonConvert::DeserializePlayerPrefs<LiveOpsModel>(LiveOpsManager::PP_LIVE_OPS_DATA_KEY);
    EXPECT_EQ(stored.FeedingFrenzyStage, 3);
    EXPECT_EQ(stored.FeedingFrenzyItemsCollected, 0);
}

TEST(LiveOpsScreens, TheLevelStripCountsTheBankedAndTheLevelsItemsUpToTheGoal) {
    const auto liveOps = StartEvent(LiveEvent::KeyRush);
    // 23 banked and 3 from this level make 26. KeyProgress keeps the real sum, while the text
    // stops at the goal of 25.
    liveOps->LiveEventsData.KeysCollected = 23;
    liveOps->KeysCollectedInCurrentLevel = 3;
    const auto strip = Spawn("use: Game/KeyStrip")->GetComponent<KeyProgressionUI>();
    strip->UpdateHUD();
    EXPECT_EQ(strip->KeyProgress, 26);
    EXPECT_EQ(strip->Progression->Get(), "25");
    EXPECT_EQ(strip->Target->Get(), "25");
    EXPECT_TRUE(strip->keyIcon->IsActiveSelf());
    EXPECT_FALSE(strip->puzzleObj1->IsActiveSelf());
}

TEST(LiveOpsScreens, TheMapsLiveEventButtonShowsItselfAtItsTickWhenAnEventStartsWhileTheMapIsOpen) {
    // Brought up ahead of the map, because the button is expected to appear by a tick and not by a
    // call from the test.
    QelUpdateManager::Instance();
    const auto root = Spawn(R"(
size: [1080, 1920]
MapEventButtonHandler: {LeftUIParent: Left, RightUIParent: Right}
/Left: {size: [170, 1000]}
/Right: {size: [170, 1000]}
/Left/LiveEvent:
  size: 150
  Image: {}
  Button: {}
  CrownrushOverlay: {EventButtonType: Left, TimerText: Time, Icon: Icon, KeyRushIcon: keyrush_key, progress: Count}
  /Icon: {size: 100, Image: {}}
  /Time: {size: [170, 50], Label: {}, QelText: {}}
  /Count: {size: [100, 50], Label: {}, QelText: {}}
)");
    // Without an event the button switches itself off in these frames. The test needs it hidden
    // first, so that its return can only come from the new event.
    RunFrames();
    const auto button = root->Find("Left/LiveEvent");
    EXPECT_FALSE(button->IsActiveSelf());
    StartEvent(LiveEvent::KeyRush);
    RunSeconds(1);
    EXPECT_TRUE(button->IsActiveSelf()) << "shown by its own tick, not only at the next map load";
    EXPECT_EQ(root->GetComponent<MapEventButtonHandler>()->leftRowBtns.size(), 1u);
    const auto overlay = button->GetComponent<CrownrushOverlay>();
    EXPECT_EQ(overlay->Icon->sprite, Sprite::Get("keyrush_key"));
    EXPECT_EQ(overlay->progress->Get(), "0/25");
    DestroyNow(root);
}

TEST(LiveOpsScreens, TheSecondLiveEventButtonStandsInForTheQuestWhileAnEventIsOnRecordEndedOrNot) {
    // The event button starts inactive, so the first SetActive(true) is its first activation and
    // the moment at which it decides whether to stay.
    const auto root = Spawn(R"(
size: [1080, 1920]
/Quest: {size: 150}
/Event:
  active: false
  size: 150
  Image: {}
  Button: {}
  EventButton: {QuestButton: Quest, Icon: Icon, HUDIcon: Hud, IconSprites: [icon_crown, keyrush_key, dish_burger, event_puzzle]}
  /Icon: {size: 100, Image: {}}
  /Hud: {size: 50, Image: {}}
)");
    const auto event = root->Find("Event");
    const auto quest = root->Find("Quest");
    const auto button = event->GetComponent<EventButton>();
    event->SetActive(true);
    EXPECT_FALSE(event->IsActiveSelf()) << "no event on record";
    EXPECT_TRUE(quest->IsActiveSelf());

    const struct {
        LiveEvent type;
        const char* sprite;
    } cases[] = {{LiveEvent::KeyRush, "keyrush_key"},
                 {LiveEvent::FeedingFrenzy, "dish_burger"},
                 {LiveEvent::PuzzleQuest, "event_puzzle"}};
    for (const auto& [type, sprite] : cases) {
        StartEvent(type);
        // Switching the button off and on makes it look at the record again, as the new event
        // alone is not expected to change a button that is already showing.
        event->SetActive(false);
        event->SetActive(true);
        EXPECT_TRUE(event->IsActiveSelf()) << sprite;
        EXPECT_FALSE(quest->IsActiveSelf()) << sprite;
        EXPECT_EQ(button->Icon->sprite, Sprite::Get(sprite));
        EXPECT_EQ(button->HUDIcon->sprite, Sprite::Get(sprite));
    }
    // Ended, the event is still the current one and keeps its button.
    Clock::Advance(TimeSpan(25, 0, 0));
    event->SetActive(false);
    event->SetActive(true);
    EXPECT_TRUE(event->IsActiveSelf());
    EXPECT_EQ(button->Icon->sprite, Sprite::Get("event_puzzle"));
    DestroyNow(root);
}

} // namespace
} // namespace zorbel::test
