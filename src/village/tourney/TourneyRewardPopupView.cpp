/*
 * Shows the prize of a finished tourney as a chest and pays out its gifts. Show has the pop-up
 * build the chest, record its gifts as pending and mark the prize as collected, before the content
 * appears. The gifts then leave by one of two ways: a tap opens the chest alone, while the collect
 * and close buttons gather what is left in one burst. RewardViewList holds the chests not yet
 * opened and decides which way applies, so a chest must leave it as soon as it is opened.
 */
#include "village/tourney/TourneyRewardPopupView.h"

#include "foundation/ui/text/QelText.h"
#include "foundation/ui/tweens/PlaneTweener.h"
#include "platform/animation/Skeleton.h"
#include "platform/core/Log.h"
#include "rewards/GiftManager.h"
#include "rewards/GiftUI.h"
#include "village/tourney/NewTourneyManager.h"
#include "village/tourney/TourneyPopUpManager.h"

namespace zorbel {

COMPONENT(TourneyRewardView);
COMPONENT(TourneyRewardPopupView);

namespace {

constexpr float OPEN_DELAY = 0.25f;

// Gifts are matched by type alone, and the first entry keeps its other fields. A fireball of 1
// added to a list that holds a fireball of 2 gives one entry of 3.
void Merge(std::vector<GiftReward>& list, const GiftReward& gift) {
    const auto same = std::ranges::find(list, gift.type, &GiftReward::type);
    if (same != list.end())
        same->quantity += gift.quantity;
    else
        list.push_back(gift);
}

} // namespace

// The chest

void TourneyRewardView::SetupReward(const SkeletonData& skeleton, const std::string& skin) {
    // Without chest data the graphic is hidden and its animation and skin are left as they were.
    if (!skeleton) {
        skeletonGraphic->Owner().SetActive(false);
        return;
    }
    skeletonGraphic->animation = "Idle";
    skeletonGraphic->skin = skin;
    skeletonGraphic->SetData(skeleton);
    skeletonGraphic->SetAnimation("Idle", true);
}

void TourneyRewardView::OnClick() {
    if (Collected)
        return;
    // The flag is set before the routine starts, so a second tap during the opening gives nothing
    // more. Clicked is raised before the gifts are given, which lets the pop-up take this chest
    // off its list and keeps CollectAll from giving it again.
    Collected = true;
    Clicked.Raise(this);
    StartRoutine(Open({}));
}

void TourneyRewardView::GiveChestRewrads(Action onDone) {
    StartRoutine(Open(std::move(onDone)));
}

void TourneyRewardView::OnScaleUpEnd() {
    StartRoutine(Open({}));
}

// Plays the opening, waits a quarter of a second and sends the gifts out from the position of the
// graphic's parent. The empty chest and onDone wait for the burst to finish. Without a GiftManager
// the routine ends early and onDone is not run.
Routine TourneyRewardView::Open(Action onDone) {
    ChooseAnimationToPlay("Claimed", false);
    co_await Seconds(OPEN_DELAY);
    if (!GiftManager::HasInstance())
        co_return;
    // An empty reward is only logged; the burst is still asked for.
    if (Reward.empty())
        Log::Error("Giving Empty Rewards in PlayChestOpenAnimation");
    const Vec3 from = skeletonGraphic->Owner().Parent()->Position();
    // The chest can be destroyed while the gifts are in flight, so it is tested before use, while
    // onDone runs either way.
    GiftManager::Instance()->GiveGiftsInBurst(Reward, from, [self = Ref<TourneyRewardView>(this), onDone] {
        if (self)
            self->ShowEmptyChest();
        if (onDone)
            onDone();
    });
}

void TourneyRewardView::ShowEmptyChest() {
    ChooseAnimationToPlay("Reveal", false);
}

void TourneyRewardView::ChooseAnimationToPlay(const std::string& animation, bool loop) {
    if (skeletonGraphic && skeletonGraphic->HasState())
        skeletonGraphic->SetAnimation(animation, loop);
}

// The pop-up

void TourneyRewardPopupView::Show() {
    Initialize();
    Popupcontent->Show();
}

void TourneyRewardPopupView::Initialize() {
    // AddChest appends to this list, so it starts empty. The order below matters too: the chests
    // must be filled before their rewards are added to the pending gifts.
    RewardViewList.clear();
    const auto tourney = NewTourneyManager::Instance();
    PopulateChests(GetPrize(tourney->CurrentRank()));
    TotalStars->Set(std::to_string(tourney->TourneyEventData ? tourney->TourneyEventData->GetMyStars() : 0));
    // Counted as collected when it opens, as it always was: a player who quits now does not see it again. So the
    // prize is owed from this same frame, and a game closed before the chest is opened pays it at the next start.
    if (GiftUI::HasInstance())
        for (const auto& chest : RewardViewList)
            GiftUI::Instance()->AddGiftToPending(chest->Reward);
    tourney->RewardCollected();
}

void TourneyRewardPopupView::PopulateChests(const NewTourney::PrizePattern& prize) {
    AddChest(prize, LeagueRewardView, ReasonLabel::TourneyLeague);
    LeagueRank->Set(std::to_string(prize.Rank));
    collectButton->SetActive(true);
}

std::vector<GiftReward> TourneyRewardPopupView::PrizeGifts(const NewTourney::PrizePattern& prize, ReasonLabel reason) {
    std::vector<GiftReward> gifts;
    // Each power-up is a draw of its own. If three draws give one fireball, one freeze and one
    // fireball, the list becomes fireball 2, freeze 1, followed by the gems. Only the gems carry
    // the reason passed in.
    for (int i = 0; i < prize.PowerUp; ++i)
        Merge(gifts, GiftManager::Instance()->GetRandomGift(1, false, false, true, false));
    gifts.emplace_back(GiftType::GEMS, prize.Coin, reason);
    return gifts;
}

void TourneyRewardPopupView::AddChest(const NewTourney::PrizePattern& prize, Ref<TourneyRewardView> view,
                                      ReasonLabel reason) {
    if (TintBg)
        TintBg->SetActive(true);
    // A place outside the first three gets the wooden chest. All four choices are members of one
    // type, so the reference binds to the member itself and no data is copied.
    const SkeletonData& chest = prize.Rank == 1   ? goldChestData
                                : prize.Rank == 2 ? silverChestData
                                : prize.Rank == 3 ? broneChestData
                                                  : woodenChestData;
    // The bronze and the wooden chest are the silver one in other colours.
    view->SetupReward(chest, prize.Rank == 3 ? "Bronze" : prize.Rank == 1 || prize.Rank == 2 ? "" : "Wood");
    view->Reward = PrizeGifts(prize, reason);
    // OnRewardClick and CollectAll both undo this subscription, whichever comes first for the
    // chest.
    view->Clicked.Add(this, &TourneyRewardPopupView::OnRewardClick);
    RewardViewList.push_back(view);
    view->Owner().SetActive(true);
}

void TourneyRewardPopupView::OnRewardClick(Ref<TourneyRewardView> chest) {
    chest->Clicked.Remove(this, &TourneyRewardPopupView::OnRewardClick);
    std::erase(RewardViewList, chest);
    // With the last chest opened there is nothing left to collect, and from then on OnClose just
    // hides the pop-up.
    if (RewardViewList.empty())
        collectButton->SetActive(false);
}

void TourneyRewardPopupView::AddRewardsTo(std::vector<GiftReward>& merged, std::vector<GiftReward>& chest) {
    for (const auto& gift : chest)
        Merge(merged, gift);
    // The gifts now belong to the merged list alone. Leaving them in the chest as well would let
    // them be given twice.
    chest.clear();
}

void TourneyRewardPopupView::GiveRewards() {
    if (!RewardViewList.empty())
        StartRoutine(CollectAll());
}

void TourneyRewardPopupView::OnClose() {
    // Closing with a chest unopened still pays it: CollectAll gives the gifts and hides the pop-up
    // when the burst ends.
    if (RewardViewList.empty())
        Hide();
    else
        StartRoutine(CollectAll());
}

Routine TourneyRewardPopupView::CollectAll() {
    std::vector<GiftReward> merged;
    for (const auto& chest : RewardViewList) {
        AddRewardsTo(merged, chest->Reward);
        // Marks the chest as opened, so a tap that comes while the burst plays does nothing.
        chest->Collected = true;
        chest->Clicked.Remove(this, &TourneyRewardPopupView::OnRewardClick);
        chest->ShowEmptyChest();
    }
    // Cleared after the loop that reads it. A second press on collect then finds no chests and
    // does nothing, and a second press on close goes straight to Hide.
    RewardViewList.clear();
    collectButton->SetActive(false);
    GiftManager::Instance()->GiveGiftsInBurst(merged, Owner().Position(), [self = Ref<TourneyRewardPopupView>(this)] {
        if (self)
            self->Hide();
    });
    // This wait is what makes the function a coroutine; with no co_await in it, it would have to
    // return a Routine by itself.
    co_await NextFrame();
}

void TourneyRewardPopupView::Hide() {
    // Both the close button and the end of a burst can lead here, and only the first call counts.
    if (hiding)
        return;
    hiding = true;
    if (TintBg)
        TintBg->SetActive(false);
    // When the content has closed, the manager's field is freed, the tourney panel behind is
    // hidden too, and the pop-up is destroyed last.
    Popupcontent->Close([owner = Ref<SceneObject>(Owner())] {
        if (TourneyPopUpManager::HasInstance()) {
            const auto manager = TourneyPopUpManager::Instance();
            manager->DeleteRewardPopUp();
            if (manager->tourneyPopUp)
                manager->tourneyPopUp->Hide();
        }
        Destroy(owner);
    });
}

} // namespace zorbel
