#pragma once

#include "foundation/QelSingleton.h"
#include "gamedata/inventory/GiftReward.h"
#include "platform/animation/SkeletonData.h"

#include <functional>
#include <vector>

namespace zorbel {

class Skeleton;

/// Opens the endless mode's chests on the map, and hands over what is in them.
class NRewardManager : public QelSingletonScene<NRewardManager> {
public:
    using RewardCallback = std::function<void(GiftType)>;

    static constexpr float GAP_BETWEEN_CHEST_OPENING = 5;

    /// Has a `TweenMe`.
    Ref<Skeleton> rewardingChest;
    Ref<SceneObject> rewardOverlay;
    SkeletonData silverChest, goldChest;
    FIELDS(rewardingChest, rewardOverlay, silverChest, goldChest)

    /// A chest's animation is playing.
    bool IsRewardInProgress() const { return isOpeningReward; }
    /// Both spend the keys inside the call, and do nothing if there are too few.
    void OpenSilverChest();
    void OpenGoldChest(RewardCallback callback);
    /// Opens every chest that the keys pay for.
    void StartOpeningChest() { StartRoutine(Show()); }

    static GiftReward GetSilverChestReward();
    static std::vector<GiftReward> GetGoldChestRewards();

private:
    Routine Show();
    Routine SilverChestRoutine();
    Routine GoldChestRoutine(RewardCallback callback);
    Routine OpenTresaureChest(SkeletonData chest);
    Routine GiveGoldRewards(float gap, RewardCallback callback);
    void Give(const GiftReward& gift, Action onAwarded);
    void CloseChest();

    bool isOpeningReward = false;
};

} // namespace zorbel
