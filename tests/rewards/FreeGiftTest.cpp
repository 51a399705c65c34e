/*
 * Free gifts earned by play time are followed from the timer to the payment. The timer tests drive
 * the shared PlayGiftManager through resets and pauses, and the panel tests draw gifts many times
 * to check their limits. The dialog tests show three boxes, wait for them to accept a tap, choose
 * one and wait for the dialog to close and the gift display to fall idle. Two of the dialog tests
 * measure rectangles in the world, so they depend on layout having run for some frames first.
 */
#include "rewards/localgift/FreeGiftUI.h"

#include "foundation/storage/QelJsonConvert.h"
#include "foundation/storage/QelPlayerPrefs.h"
#include "gamedata/inventory/BoostManager.h"
#include "gamedata/inventory/ItemManager.h"
#include "platform/assets/Resources.h"
#include "platform/storage/Prefs.h"
#include "platform/ui/Button.h"
#include "rewards/GiftUI.h"
#include "rewards/localgift/GiftBox.h"
#include "rewards/localgift/LocalGiftUI.h"
#include "rewards/localgift/PlayGiftManager.h"
#include "services/ads/AdController.h"
#include "services/ads/IronSourceAdapter.h"
#include "services/analytics/LocalAnalytics.h"
#include "store/screens/StoreUIController.h"
#include "support/GameData.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

namespace zorbel::test {
namespace {

using enum GiftType;

TEST(PlayTimeGift, WaitsLongerForEachGiftAndKeepsItsSecondsAcrossAPause) {
    SetHighestLevel(30);
    const auto timer = PlayGiftManager::Instance();
    // Each reset moves on to the next, longer wait. The 660 stands twice because the wait stops
    // growing there.
    for (const float wait : {270.f, 360.f, 450.f, 540.f, 660.f, 660.f}) {
        EXPECT_NEAR(timer->GetRemainingSeconds(), wait, 0.1f);
        timer->Reset();
    }
    timer->SetHit(100);
    PauseFor(7200);
    // Two hours away take nothing off the 100 seconds left: the timer counts time in play, not
    // time on the clock.
    EXPECT_NEAR(timer->GetRemainingSeconds(), 100, 1);
    EXPECT_FALSE(timer->IsAvailable());
}

// The gifts of a stretch of play wait longer each time; a return more than six hours after the last start of the game
// begins a new stretch, whose first gift waits the shortest time again.
TEST(PlayTimeGift, StartsANewStretchOnlyAfterMoreThanSixHoursAway) {
    SetHighestLevel(30);
    QelPlayerPrefs::SetDate("LocalAnalytics.LastSessionStart", Clock::UtcNow());
    // The stored index starts at 0, so 3 selects the fourth wait, 540 seconds. The session start
    // and the index are stored before the two instances are first asked for, so that they begin
    // from these values.
    Prefs::SetInt(PlayGiftManager::PP_KEY_INDEX, 3);
    LocalAnalytics::Instance();
    const auto timer = PlayGiftManager::Instance();
    EXPECT_NEAR(timer->GetRemainingSeconds(), 540, 0.1) << "the fourth gift of the stretch";
    const struct {
        double secondsAway;
        float wait;
    } returns[] = {{6 * 3600, 660}, {1, 270}};
    // The two absences add up, as both count from the same last start. Exactly six hours is not
    // yet enough, so the reset goes on from 540 to 660; one second more passes the limit and the
    // next reset goes back to 270.
    for (const auto [secondsAway, wait] : returns) {
        PauseFor(secondsAway);
        timer->Reset();
        EXPECT_NEAR(timer->GetRemainingSeconds(), wait, 0.1) << secondsAway;
    }
}

TEST(PlayTimeGift, OffersThreeDifferentGiftsAndAFirstCoinGiftOfTenToTwenty) {
    SetHighestLevel(30);
    ItemManager::Instance();
    const auto panel = Spawn("use: Rewards/LocalGiftPanel")->GetComponent<LocalGiftUI>();
    // One draw shows only one set of three, so the rules are checked over twenty.
    for (int round = 0; round < 20; ++round) {
        const auto gifts = panel->GetLocalGifts(3);
        ASSERT_EQ(gifts.size(), 3u);
        EXPECT_FALSE(gifts[0].IsSameValue(gifts[1]) && gifts[1].IsSameValue(gifts[2]));
        for (const auto& gift : gifts) {
            EXPECT_EQ(gift.reason, ReasonLabel::LocalGift);
            // Only coin gifts have their quantity checked, against the three amounts a first coin
            // gift may have.
            if (gift.type == GEMS)
                EXPECT_TRUE(gift.quantity == 10 || gift.quantity == 15 || gift.quantity == 20) << gift.quantity;
        }
    }
}

TEST(PlayTimeGift, OffersUnlimitedLivesFromLevelFifty) {
    ItemManager::Instance()->SpendLife(1);
    const auto panel = Spawn("use: Rewards/LocalGiftPanel")->GetComponent<LocalGiftUI>();
    // Counts the unlimited lives among 300 gifts, a hundred draws of three, at the given level. At
    // 49 there must be none at all, while at 50 a single one is enough, since the share is left to
    // the draw.
    const auto unlimitedIn = [&](int level) {
        SetHighestLevel(level);
        int unlimited = 0;
        for (int round = 0; round < 100; ++round)
            for (const auto& gift : panel->GetLocalGifts(3))
                unlimited += gift.type == INFINITE_LIFE ? 1 : 0;
        return unlimited;
    };
    EXPECT_EQ(unlimitedIn(49), 0);
    EXPECT_GT(unlimitedIn(50), 0);
}

/// An object's rectangle in the world, lowest corner first.
std::pair<Vec2, Vec2> Span(const SceneObject& object) {
    const auto corners = object.Rect()->WorldCorners();
    // Both corners start from a real corner of the object, not from zero, so a rectangle that lies
    // wholly on one side of the origin is still measured correctly.
    Vec2 low(corners[0]), high(corners[0]);
    for (const Vec3& corner : corners) {
        low = glm::min(low, Vec2(corner));
        high = glm::max(high, Vec2(corner));
    }
    return {low, high};
}

// The fixture keeps the dialog and the gift display apart: the dialog tells when the choice is
// over, the gift display when the payment has finished its flight.
class FreeGiftDialog : public testing::Test {
protected:
    void SetUp() override {
        UsePlainLevels();
        SetHighestLevel(30);
        SpawnScreenHosts();
        ItemManager::Instance();
        gifts = Instantiate(Resources::LoadTemplate<GiftUI>("Gifts/GiftUI"));
        dialog = Spawn("use: ScreenCanvas\n/SafeArea/FreeGift: {use: Rewards/FreeGift}")
                     ->GetComponentInChildren<FreeGiftUI>(Search::All);
        RunFrames();
    }

    /// Opens the dialog on these gifts and taps a box once they have dropped in.
    void OpenAndChoose(const std::vector<GiftReward>& offered, int box) {
        dialog->Show(0.3f, offered);
        // The wait is on the third box, and no box is tapped before it accepts input. A failed
        // ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(RunUntil([&] { return dialog->giftBoxes[2]->button->Interactable(); }, 5));
        dialog->giftBoxes[box]->OnCollectReward();
    }

    Ref<GiftUI> gifts;
    Ref<FreeGiftUI> dialog;
};

TEST_F(FreeGiftDialog, ABoxWithoutAGiftGrantsNothingAndTheDialogStillCloses) {
    // Without the store's panel the boxes are given no gifts.
    OpenAndChoose({GiftReward(BOMB, 2, ReasonLabel::LocalGift), GiftReward(GEMS, 5), GiftReward(LIFE)}, 0);
    // An empty box must not leave the dialog waiting for a payment that will never come.
    ASSERT_TRUE(RunUntil([&] { return !dialog->Owner().IsActive(); }, 15));
    EXPECT_FALSE(dialog->IsGranting());
    EXPECT_EQ(BoostManager::Instance()->GetBoostCount(BoostType::Bomb), 0);
    EXPECT_EQ(ItemManager::Gems, 0);
}

TEST_F(FreeGiftDialog, AGiftChosenAfterTheStorePageHasGoneIsPaidAndStartsTheTimerAgain) {
    const auto store = Spawn("use: ScreenCanvas\nStoreUIController: {}\n/SafeArea/Tile: {use: Rewards/LocalGiftPanel}");
    PlayGiftManager::Instance()->MarkReady();
    RunSeconds(1);
    dialog->Show(0.3f, {GiftReward(BOMB, 2, ReasonLabel::LocalGift), GiftReward(GEMS, 5), GiftReward(LIFE)});
    ASSERT_TRUE(RunUntil([&] { return dialog->giftBoxes[2]->button->Interactable(); }, 5));
    // The store goes after the boxes have their gifts but before one is chosen, so the payment
    // cannot lean on the store page.
    DestroyNow(store);
    // A box holds an index into the dialog's rewards, not the gift itself, and a box's place need
    // not match the offered order. A negative index would mean a box without a gift and could not
    // be used to look up the reward.
    const int chosen = dialog->giftBoxes[0]->MyRewardIndex();
    ASSERT_GE(chosen, 0);
    dialog->giftBoxes[0]->OnCollectReward();
    // With a video ready the multiplier is offered first; closing takes the gift as drawn.
    ASSERT_TRUE(RunUntil([&] { return !dialog->Owner().IsActive() || dialog->closeBtn2->IsActive(); }, 15));
    dialog->CloseDialog();
    ASSERT_TRUE(RunUntil([&] { return !dialog->Owner().IsActive() && gifts->IsNotAwardingGift(); }, 15));
    RunSeconds(2);
    const GiftReward& paid = dialog->Rewards()[chosen];
    // The gift in the box is not known beforehand, so the place to look is chosen by its type: the
    // boost count for a BOMB, the balance for GEMS.
    const int got = paid.type == BOMB   ? BoostManager::Instance()->GetBoostCount(BoostType::Bomb)
                    : paid.type == GEMS ? ItemManager::Gems
                                        : 1;
    EXPECT_EQ(got, paid.type == LIFE ? 1 : paid.quantity) << paid.ToString();
    // The timer was marked ready at the start, so being unavailable now shows that the payment
    // restarted it.
    EXPECT_FALSE(PlayGiftManager::Instance()->IsAvailable());
}

/// Before a box is chosen the dialog holds only its boxes, with no empty room under them; the multiplier then comes in
/// below them, with its way out under it, on the panel, while the boxes stay where they were.
TEST_F(FreeGiftDialog, HoldsItsBoxesAloneAndGrowsDownForTheMultiplier) {
    // The multiplier needs a rewarded video, so the ads are started and one is awaited before the
    // dialog opens.
    IronSourceAdapter::Init();
    ASSERT_TRUE(RunUntil([] { return AdController::IsRewardedVideoAdReady(); }, 3));
    const auto store = Spawn("use: ScreenCanvas\nStoreUIController: {}\n/SafeArea/Tile: {use: Rewards/LocalGiftPanel}");
    PlayGiftManager::Instance()->MarkReady();
    RunSeconds(1);
    dialog->Show(0.3f, {GiftReward(BOMB, 2, ReasonLabel::LocalGift), GiftReward(GEMS, 5), GiftReward(LIFE)});
    ASSERT_TRUE(RunUntil([&] { return dialog->giftBoxes[2]->button->Interactable(); }, 5));
    const SceneObject& panel = *dialog->Owner().Find("Panel");
    // These rectangles are taken before the choice and serve as the baseline for what may move
    // later.
    const auto [low, high] = Span(panel);
    const auto boxes = Span(*panel.Find("Boxes"));
    // The gap under the boxes must stay below three tenths of their height: boxes 2 units high
    // allow less than 0.6.
    EXPECT_LT(boxes.first.y - low.y, 0.3f * (boxes.second.y - boxes.first.y)) << "room left under the boxes";
    dialog->giftBoxes[0]->OnCollectReward();
    ASSERT_TRUE(RunUntil([&] { return dialog->closeBtn2->IsActive(); }, 15)) << "no multiplier was offered";
    // Forty frames let the panel finish growing before it is measured again.
    RunFrames(40);
    const auto grown = Span(panel);
    // The panel's top edge and the boxes' lower edge must both stay put, so any growth can only
    // have gone downwards.
    EXPECT_NEAR(grown.second.y, high.y, 0.01f);
    EXPECT_NEAR(Span(*panel.Find("Boxes")).first.y, boxes.first.y, 0.01f);
    const auto frame = Span(*panel.Find("Frame"));
    const auto meter = Span(*dialog->doubleUp->Children().front());
    const auto later = Span(*dialog->closeBtn2);
    EXPECT_GE(meter.first.x, frame.first.x);
    EXPECT_LE(meter.second.x, frame.second.x);
    // World y grows upwards, so from here down the order is boxes, meter, close button and the
    // frame's lower edge, each below the one before. The first check allows 0.01 for rounding.
    EXPECT_LT(meter.second.y, boxes.first.y + 0.01f);
    EXPECT_LT(later.second.y, meter.first.y);
    EXPECT_GT(later.first.y, frame.first.y);
    dialog->CloseDialog();
    ASSERT_TRUE(RunUntil([&] { return !dialog->Owner().IsActive() && gifts->IsNotAwardingGift(); }, 15));
    DestroyNow(store);
}

/// While the pass's event runs the dialog offers the pass under its boxes: the panel grows down to hold it.
TEST_F(FreeGiftDialog, HoldsThePassesOfferUnderItsBoxes) {
    dialog->Show(0.3f, {GiftReward(BOMB, 2, ReasonLabel::LocalGift), GiftReward(GEMS, 5), GiftReward(LIFE)});
    ASSERT_TRUE(RunUntil([&] { return dialog->giftBoxes[2]->button->Interactable(); }, 5));
    // The offer is switched on by hand, so the test needs no running event; the two frames after
    // it let the layout make room.
    dialog->zidivuvIrirObj->SetActive(true);
    RunFrames(2);
    const SceneObject& panel = *dialog->Owner().Find("Panel");
    const auto frame = Span(*panel.Find("Frame")), boxes = Span(*panel.Find("Boxes"));
    const auto offer = Span(*dialog->zidivuvIrirObj);
    // The offer must lie below the boxes and inside the frame on its lower, left and right sides.
    EXPECT_LT(offer.second.y, boxes.first.y + 0.01f);
    EXPECT_GT(offer.first.y, frame.first.y);
    EXPECT_GE(offer.first.x, frame.first.x);
    EXPECT_LE(offer.second.x, frame.second.x);
    dialog->CloseDialog();
    ASSERT_TRUE(RunUntil([&] { return !dialog->Owner().IsActive(); }, 15));
}

} // namespace
} // namespace zorbel::test
