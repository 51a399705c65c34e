#pragma once

#include "gamedata/inventory/GiftReward.h"
#include "platform/animation/SkeletonData.h"
#include "platform/scene/Component.h"
#include "platform/scene/Event.h"
#include "village/tourney/NewTourneyData.h"

#include <vector>

namespace zorbel {

class PlaneTweener;
class QelText;
class Skeleton;

/// The chest of a tourney's prize. A tap opens it and gives its gifts, once.
class TourneyRewardView : public Component {
public:
    Ref<Skeleton> skeletonGraphic;
    FIELDS(skeletonGraphic)

    std::vector<GiftReward> Reward;
    bool Collected = false;
    int RewardsCounter = 1;
    Event<Ref<TourneyRewardView>> Clicked;

    void SetupReward(const SkeletonData& skeleton, const std::string& skin = {});
    void OnClick();
    /// Opens the chest and gives its gifts, then runs the action.
    void GiveChestRewrads(Action onDone);
    void ShowEmptyChest();
    void ChooseAnimationToPlay(const std::string& animation, bool loop);
    void OnScaleUpEnd();
    ACTIONS(OnClick, OnScaleUpEnd)

private:
    Routine Open(Action onDone);
};

/// The prize of a tourney that ended with the player in the first three places: the place, the stars and a chest of
/// gold, silver or bronze with random power-ups and coins.
class TourneyRewardPopupView : public Component {
public:
    Ref<PlaneTweener> Popupcontent;
    Ref<TourneyRewardView> LeagueRewardView;
    /// Where the chests stand.
    MaybeRef<SceneObject> LeagueRewardParent;
    Ref<QelText> TotalStars, LeagueRank;
    MaybeRef<QelText> GlobalRank;
    SkeletonData goldChestData, silverChestData, broneChestData, woodenChestData;
    Ref<SceneObject> collectButton;
    MaybeRef<SceneObject> TintBg;
    FIELDS(Popupcontent, LeagueRewardView, LeagueRewardParent, TotalStars, LeagueRank, GlobalRank, goldChestData,
           silverChestData, broneChestData, woodenChestData, collectButton, TintBg)

    std::vector<Ref<TourneyRewardView>> RewardViewList;

    void Show();
    void Initialize();
    static NewTourney::PrizePattern GetPrize(int rank) { return NewTourney::PrizePattern::ForRank(rank); }
    void PopulateChests(const NewTourney::PrizePattern& prize);
    /// The gifts of a prize: its power-ups drawn at random, those of one kind together, and then its coins.
    static std::vector<GiftReward> PrizeGifts(const NewTourney::PrizePattern& prize, ReasonLabel reason);
    static void AddRewardsTo(std::vector<GiftReward>& merged, std::vector<GiftReward>& chest);
    void GiveRewards();
    void OnClose();
    void Hide();
    ACTIONS(GiveRewards, OnClose)

private:
    void AddChest(const NewTourney::PrizePattern& prize, Ref<TourneyRewardView> view, ReasonLabel reason);
    void OnRewardClick(Ref<TourneyRewardView> chest);
    Routine CollectAll();

    bool hiding = false;
};

} // namespace zorbel
