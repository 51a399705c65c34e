#pragma once

#include "platform/scene/Component.h"
#include "rewards/chest/BubbleChestRules.h"

#include <string>

namespace zorbel {

class Animator;
class QelAudioSource;
class QelText;
class Skeleton;

/// The chest that catches the bubbles left over from a first-try win at the frontier. In a level it counts them; once
/// a threshold is reached a chest is earned, stored with the flag that it waits, and on the next map visit it opens
/// in the middle of the screen for one gift.
class BubbleChestUI : public Component {
public:
    static constexpr const char* BUBBLE_COUNT_FOR_CHEST = "PP_BUBBLE_COUNT_FOR_CHEST";
    static constexpr const char* BUBBLE_CHEST_MULTIPLIER = "PP_BUBBLE_CHEST_MULTIPLIER";
    static constexpr const char* LAST_DAY = "PP_BUBBLE_CHEST_LASTRESET_DAY";
    static constexpr const char* BUBBLE_CHEST_REWARD_DATA = "PP_BUBBLE_CHEST_REWARD_DATA";
    /// Set when a chest is earned and cleared when it is paid, so that a chest earned before a quit still opens.
    static constexpr const char* REWARD_AVAILABLE_KEY = "BubbleChestRewardAvailable";

    Ref<QelText> count, rewardCount;
    Ref<Skeleton> chest;
    Ref<Animator> rootAnimCtrl;
    Ref<SceneObject> rewardSpawnTransform;
    /// Where the bubbles that it catches fly to.
    Ref<SceneObject> finalPos;
    Ref<SceneObject> revealButton;
    MaybeRef<SceneObject> overlay;
    MaybeRef<QelAudioSource> audioSource;
    FIELDS(count, rewardCount, chest, rootAnimCtrl, rewardSpawnTransform, finalPos, revealButton, overlay, audioSource)

    bool bubbleChestRunning = false;
    /// The level waits while the chest takes its bubbles.
    bool BubbleChestRunning() const { return bubbleChestRunning; }
    const Ref<SceneObject>& FinalPositionTransform() const { return finalPos; }

    /// Takes a chest stored by an earlier run, at start-up.
    static void ReadStoredChest();

    void Show();
    void AddBubbles(int added);
    void AddingBubbleDone(int finalCount);
    void FillBubbleChest();
    /// Opens a full chest on the map.
    void GiveReward();
    void RevealGift();
    ACTIONS(RevealGift)

    int BubbleCountThreshold() const;
    int NextBubbleCountThreshold() const;

private:
    void Close(Action onClosed);
    void SaveDataForRewards(int stored);
    void OnAnimationComplete(const std::string& name);
    void PlayAnimation(const std::string& name, bool loop, float timeScale = 1);
    void PayOut();
    static int Step();
    static int StoredCount();
    static int Today();
    static void SetAvailable(bool available);

    std::string CurrentAnimationState;
    int bubbleCount = 0;
    bool isRevealing = false;
    bool mutiplierSet = false;
    BubbleChestRewardData rewardData;
    int rewardCtr = 0;
};

} // namespace zorbel
