#pragma once

#include "platform/scene/Component.h"

#include <array>
#include <functional>
#include <optional>

namespace zorbel {

class Image;
class ProgressBar_Controller;
class QelAudioSource;
class TweenMe;

/// The eight-slot prize wheel of the spin wheel and the video roulette. Its owner draws the winning slot first; the
/// wheel is charged by holding it, or spun by a button, turns faster the longer it was held, and then slows at the rate
/// that brings it to rest in the middle of that slot after a few whole turns. Slot i covers the angles 45i to 45i + 45.
class LuckyWheel : public Component {
public:
    static constexpr int MAX_PRIZES = 8;
    static constexpr float MIN_PRESS_TIME = 0.5f, MAX_PRESS_TIME = 3.0f, FORCE_MULTIPLIER = 300;
    static constexpr float SPEED_DOWN_TIME = 4.0f, DISTANCE_FRAME_ADJUSTMENT = 1.008f;
    static constexpr float BUTTON_PRESS_TIME = 2.5f, MIN_SPEED = 150, RISE_SECONDS = 1, RISE_SHARE = 0.8f;
    static constexpr float SLOT_DEGREES = 360.f / MAX_PRIZES;
    /// How long the gauge takes to rise to the strength of a spin that the button gave.
    static constexpr float GAUGE_RISE_SECONDS = 0.35f;

    MaybeRef<TweenMe> tapToSpin;
    Ref<SceneObject> wheelImage;
    MaybeRef<SceneObject> arrow;
    MaybeRef<ProgressBar_Controller> tapPowerBar;
    MaybeRef<SceneObject> forceInputBtn;
    bool EnableKick = false;
    FIELDS(tapToSpin, wheelImage, arrow, tapPowerBar, forceInputBtn, EnableKick)

    using Result = std::function<void(int)>;
    void Initialize(int presetSlot, Action onStart, Action onSpin, Result onResult);
    void TapDown();
    void TapUp();
    void SpinWithOutTap();
    void ForceButtonStatus(bool shown);
    void Spin(float heldSeconds);
    ACTIONS(TapDown, TapUp, SpinWithOutTap)

    /// In [0, 360).
    float GetAngle() const;
    bool CanSpin() const { return canSpin; }
    bool isRotating() const { return rotationSpeed > 0; }
    float TargetAngle() const { return targetAngle; }

    // The rules, as plain functions.

    /// The top speed of a spin held that long, in degrees a second.
    static float MaxSpeedFor(float heldSeconds);
    /// How long a constant deceleration takes from the top speed to the target, with whole extra turns.
    static float StopSeconds(float angle, float targetAngle, float maxSpeed);
    /// The slot under the pointer; a border belongs to the lower slot.
    static int SlotAt(float angle);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;
    void ShowStrength(float heldSeconds);
    void PlanStop();
    void Report();
    void Kick(bool on);
    void Tick();
    Routine TickSound();

    bool canSpin = false;
    bool isTapDown = false;
    double tapDownTime = -1;
    float rotationSpeed = 0, maxSpeed = 0;
    bool isStoppingWheel = false;
    float desiredDeAcceleration = 0;
    float initialAngle = 0, angleTilt = 0;
    float targetAngle = 60;
    bool isWheelRotating = false;
    Action OnStart, OnSpin;
    Result OnResult;
    std::array<float, 4> hookPositions{0, 90, 180, 270};
    float hookWidthHalf = 10, hookHitTime = 0.06f;
    bool isKicking = false;
    std::optional<int> kickId;
    Ref<QelAudioSource> audioSource = nullptr;
};

} // namespace zorbel
