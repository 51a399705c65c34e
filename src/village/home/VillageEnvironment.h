#pragma once

#include "platform/scene/Component.h"

#include <array>

namespace zorbel {

class Camera;

class Image;

/// The village's backdrop of four layers, in the look of the player's own village or of the raided one, with the
/// landmarks standing where each look wants them.
class VillageEnvironment : public Component {
public:
    static constexpr std::array<const char*, 4> HOME_SPRITES{"village_home_a", "village_home_b", "village_home_c",
                                                             "village_home_d"};
    static constexpr std::array<const char*, 4> OPPONENT_SPRITES{"village_raid_a", "village_raid_b", "village_raid_c",
                                                                 "village_raid_d"};

    std::array<Ref<Image>, 4> bgs;
    std::array<Vec3, 4> homeLandmarkPosRef{}, opponentLandmarkPosRef{};
    std::array<Ref<SceneObject>, 4> landmarks;
    FIELDS(bgs, homeLandmarkPosRef, opponentLandmarkPosRef, landmarks)

    void ShowHomeUI();
    void ShowOpponentUI();
    bool IsHomeShown() const { return isHomeSpriteSet; }

private:
    void OnStart() override { ShowHomeUI(); }
    void ShowLook(const std::array<const char*, 4>& sprites, const std::array<Vec3, 4>& positions);

    bool isHomeSpriteSet = false;
};

/// Widens the village on screens broader than 9:16, so that its ground reaches both edges.
class WorldScaleCtrl : public Component {
public:
    float baseScaleMultiplier = 1;
    /// Whose screen is measured; the main camera when none is given.
    MaybeRef<Camera> activeCamera;
    FIELDS(baseScaleMultiplier, activeCamera)

    /// The scale for a screen of that width over height; none on screens as narrow as 9:16 or narrower.
    static float ScaleFor(float aspect, float multiplier);

private:
    void OnStart() override;
};

} // namespace zorbel
