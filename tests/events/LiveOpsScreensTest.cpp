#include "events/liveops/FeedFrenzyInfoPopUp.h"
#include "events/liveops/KeyProgressionUI.h"
#include "events/liveops/LiveOpsManager.h"
#include "events/liveops/LiveOpsView.h"
#include "foundation/storage/QelJsonConvert.h"
#include "foundation/ui/text/QelText.h"
#include "foundation/ui/widgets/ProgressBar_Controller.h"
#include "gamedata/inventory/ItemManager.h"
#include "localization/TextStrings.h"
#include "platform/ui/Image.h"
#include "support/GameData.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

namespace zorbel::test {
namespace {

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
    const struct {
        int keys;
        const char* text;
        float bar;
        bool chest;
    } cases[] = {{10, "10/25", 10 / 25.f, false}, {0, "0/25", 0.5f / 25, false}, {27, "27/25", 1 / 25.f, true}};
    for (const auto& [keys, text, bar, chest] : cases) {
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
    liveOps->LiveEventsData.FeedingFrenzyStage = 2;
    liveOps->LiveEventsData.FeedingFrenzyItemsCollected = 9;
    const auto popup = Spawn("use: eventpopups:FeedingFrenzyInfoPopUp")->GetComponent<FeedFrenzyInfoPopUp>();
    popup->Show();
    EXPECT_EQ(popup->progressText->Get(), "8/8");
    EXPECT_EQ(popup->Stage3Target->Get(), "x16");
    EXPECT_TRUE(popup->collectBtn->IsActive());
    EXPECT_FALSE(popup->playNextBtn->IsActive());
    EXPECT_TRUE(popup->stageIndicator[1]->IsActive());

    const int coins = ItemManager::Gems;
    popup->OnCollectBtnClick();
    popup->OnCollectBtnClick();
    RunSeconds(10);
    EXPECT_EQ(ItemManager::Gems, coins + 50) << "the second dish's coins, once";
    EXPECT_EQ(liveOps->LiveEventsData.FeedingFrenzyStage, 3);
    const auto stored = QelJsonConvert::DeserializePlayerPrefs<LiveOpsModel>(LiveOpsManager::PP_LIVE_OPS_DATA_KEY);
    EXPECT_EQ(stored.FeedingFrenzyStage, 3);
    EXPECT_EQ(stored.FeedingFrenzyItemsCollected, 0);
}

TEST(LiveOpsScreens, TheLevelStripCountsTheBankedAndTheLevelsItemsUpToTheGoal) {
    const auto liveOps = StartEvent(LiveEvent::KeyRush);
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

} // namespace
} // namespace zorbel::test
