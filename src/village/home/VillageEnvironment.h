#pragma once

#include "platform/scene/Component.h"

#include <array>
#include <optional>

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

/// Sets how much of the village its camera sees: the width of the village laid out for 9:16, however tall the screen,
/// until the screen is more than twice as tall as wide, where the height stops growing and the sides are cut instead.
/// `errorValue` takes that much off the half height below that.
class CameraOrthoCtrl : public Component {
public:
    static constexpr float TALLEST_RATIO = 2, TALL_SIZE = 5.625f, SIZE_PER_RATIO = 2.8125f;

    /// The main camera when none is given.
    MaybeRef<Camera> targetCamera;
    float errorValue = 0;
    FIELDS(targetCamera, errorValue)

    /// The camera's half height for a screen of that many pixels.
    static float OrthographicSizeFor(Vec2 screen, float errorValue);

private:
    void OnStart() override;

    /// The screen's height over its width.
    float res = 0;
};

/// Widens the village's ground on screens broader than 9:16, to the width that the camera sees.
class WorldScaleCtrl : public Component {
public:
    /// One over the width, in the camera's units, that the ground is drawn for.
    float baseScaleMultiplier = 1;
    /// Whose view is measured; the main camera when none is given.
    MaybeRef<Camera> activeCamera;
    FIELDS(baseScaleMultiplier, activeCamera)

    /// The scale for a screen of that width over height seen by a camera of that half height; none on screens as
    /// narrow as 9:16 or narrower.
    static std::optional<float> ScaleFor(float aspect, float orthographicSize, float multiplier);

private:
    void OnStart() override;
};

/// Shows the village, laid out in units of the interface, at the size at which its camera sees it: the page is drawn
/// by the interface, and a camera unit is `UNITS_PER_WORLD_UNIT` of the village's units, so that 9:16 at a half height
/// of 5 shows it as it was laid out.
class VillageView : public Component {
public:
    static constexpr float UNITS_PER_WORLD_UNIT = 192;

    Ref<Camera> view;
    FIELDS(view)

    /// The scale of the village on a page that many units tall, seen by a camera of that half height.
    static float ScaleFor(float pageHeight, float orthographicSize);
    /// Half of the width that the camera sees, in the village's units.
    float HalfWidth() const;

private:
    void OnFrame() override;
};

} // namespace zorbel
