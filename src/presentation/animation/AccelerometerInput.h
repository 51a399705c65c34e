/*
 * Smooths the device's acceleration and offers it raw, normalised or as scaled axis values, which
 * a second component uses to tilt its object.
 */
#pragma once

#include "platform/scene/Component.h"

namespace zorbel {

/// The device's acceleration, with its jitter smoothed away.
class AccelerometerInput : public Component {
public:
    // A longer time smooths more and reacts later: at 60 frames a second the default blends in
    // half of each new reading.
    float LowPassKernelWidthInSeconds = 1.f / 30;
    FIELDS(LowPassKernelWidthInSeconds)

    Vec3 getAcceleration() const { return lowPassValue; }
    Vec3 getNormAcceleration() const { return Normalized(lowPassValue); }
    // The direction's y is scaled by 2.86 in all, so the result can exceed 1.
    float GetVertical() const { return ySpeedMultiplier * androidSpeedMultiplier * getNormAcceleration().y; }
    float GetHorizontal() const { return androidSpeedMultiplier * getNormAcceleration().x; }
    // Clears only the smoothed value; the next frame blends the sensor in again.
    void ResetX() { lowPassValue.x = 0; }
    void ResetY() { lowPassValue.y = 0; }
    void ResetZ() { lowPassValue.z = 0; }

private:
    static constexpr float androidSpeedMultiplier = 2.2f;
    static constexpr float ySpeedMultiplier = 1.3f;

    void OnStart() override;
    void OnFrame() override;

    Vec3 lowPassValue{0};
};

/// Tilts its object with the device. It needs an `AccelerometerInput` beside it.
class RotateOnPlayerMoment : public Component {
public:
    // Share of the remaining turn per second, capped at the whole turn per frame.
    float smooth = 2;
    float tiltAngle = 90;
    FIELDS(smooth, tiltAngle)

private:
    void OnCreate() override { input = GetComponent<AccelerometerInput>(); }
    void OnFrame() override;

    Ref<AccelerometerInput> input;
};

} // namespace zorbel
