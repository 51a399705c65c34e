#pragma once

#include "platform/scene/Component.h"

#include <string>

namespace zorbel {

class Skeleton;
struct QelMapAchievement;

/// A treasure box in the place of a level's button. It opens on the return from its level's first win and pays coins;
/// the first box starts the level rush instead, which skips to the end of the world.
class MapAchievementBox : public Component {
public:
    /// "N" while a rush is under way and "Y" after it, so that one that was cut off can be made up for.
    static constexpr const char* PP_RUSH_STATUS = "LR_UNLOCK_STATUS";

    Ref<Skeleton> skeleton;
    /// Darkens the map during the rush.
    Ref<SceneObject> overlayBG;
    /// The strike from the box, and the one on each skipped level.
    Ref<SceneObject> thunderEffectUp, thunderEffect;
    FIELDS(skeleton, overlayBG, thunderEffectUp, thunderEffect)

    void Initialize(int level);
    void Refresh();
    void PlayAnim(const std::string& name, bool loop);

private:
    void OnEnable() override;
    void OnDisable() override;
    void SetAnimationState();
    bool IsRewardPending() const;
    Routine OpenBox();
    void OnAnimationComplete(const std::string& name);
    void GiveReward();

    Routine ShowLevelUnlocked();
    Routine GiveRushGifts();
    static void SetLevelStar(int level);
    void FinishRush();
    void RepairRush();

    int myLevel = 0;
    const QelMapAchievement* myAchievement = nullptr;
    bool hasOpened = false;
    bool isLevelUnlockedRunning = false;
    /// Lets the return-to-map sequence go on.
    Action onUnlock;
};

} // namespace zorbel
