/*
 * Turns a prize wheel so that it stops on a slot fixed beforehand. Initialize makes the target
 * angle from the slot, and a held press or the spin button gives Spin a holding time that sets the
 * top speed. Tweens raise rotationSpeed, PlanStop works out the braking, and OnFrame turns and
 * slows the wheel until the speed falls below zero and Report passes on the slot. Initialize must
 * come before each spin, because Spin clears canSpin.
 */
#include "rewards/wheel/LuckyWheel.h"

#include "foundation/QelLog.h"
#include "foundation/ui/tweens/TweenMe.h"
#include "foundation/ui/widgets/ProgressBar_Controller.h"
#include "gamedata/inventory/ItemManager.h"
#include "platform/scene/Time.h"
#include "platform/tween/Tween.h"
#include "presentation/audio/BaseManager.h"
#include "presentation/audio/QelAudioSource.h"

#include <algorithm>
#include <cmath>

namespace zorbel {

COMPONENT(LuckyWheel);

namespace {

constexpr float KICK_ANGLE = 15;
constexpr int EXTRA_TURNS_TRIED = 10;

// Brings an angle into the range from 0 up to 360. The remainder keeps its sign, so -30 stays -30
// and is lifted to 330.
float Turn(float degrees) {
    const float turned = std::fmod(degrees, 360.f);
    return turned < 0 ? turned + 360 : turned;
}

} // namespace

float LuckyWheel::MaxSpeedFor(float heldSeconds) {
    if (heldSeconds < MIN_PRESS_TIME)
        return MIN_SPEED;
    return std::min(heldSeconds, MAX_PRESS_TIME) * FORCE_MULTIPLIER;
}

// Even braking from top to rest covers top * t / 2 degrees, hence t = 2 * distance / top. The
// added 360 keeps the distance positive, and further whole turns end at the same angle. The test
// passes times between 0 and twice SPEED_DOWN_TIME, and a later match replaces an earlier one, so
// the longest wins: with a distance of 360, a top of 360 and a limit of 8 seconds, 2, 4 and 6 pass
// and 6 is chosen.
float LuckyWheel::StopSeconds(float angle, float target, float top) {
    const float distance = (angle - target + 360) * DISTANCE_FRAME_ADJUSTMENT;
    float chosen = 2 * distance / top;
    for (int turns = 0; turns < EXTRA_TURNS_TRIED; ++turns) {
        const float seconds = 2 * (distance + 360.f * static_cast<float>(turns)) / top;
        if (std::abs(SPEED_DOWN_TIME - seconds) < SPEED_DOWN_TIME)
            chosen = seconds;
    }
    return chosen;
}

// Both borders count, so an angle exactly between two slots goes to the lower one; an angle that
// fits none gives 0.
int LuckyWheel::SlotAt(float angle) {
    for (int slot = 0; slot < MAX_PRIZES; ++slot)
        if (angle >= SLOT_DEGREES * static_cast<float>(slot) && angle <= SLOT_DEGREES * static_cast<float>(slot + 1))
            return slot;
    return 0;
}

void LuckyWheel::OnCreate() {
    audioSource = GetComponent<QelAudioSource>();
    if (tapToSpin)
        tapToSpin->Owner().SetActive(false);
}

void LuckyWheel::OnEnable() {
    rotationSpeed = 0;
    ForceButtonStatus(ItemManager::Spins > 0);
}

void LuckyWheel::Initialize(int presetSlot, Action onStart, Action onSpin, Result onResult) {
    // The cast turns a negative slot into a huge number, so one test catches both ends; -1 becomes
    // slot 0 and a slot too high becomes the last.
    if (static_cast<unsigned>(presetSlot) >= MAX_PRIZES) {
        QelLog::Error("Wheel.Initialize. Result must be with 0 and 8");
        presetSlot = presetSlot < 0 ? 0 : MAX_PRIZES - 1;
    }
    OnStart = std::move(onStart);
    OnSpin = std::move(onSpin);
    OnResult = std::move(onResult);
    // Aims at the middle of the slot, which leaves half a slot on either side for the error of
    // stepping frame by frame.
    targetAngle = (static_cast<float>(presetSlot) + 0.5f) * SLOT_DEGREES;
    OnEnable();
    canSpin = true;
    isTapDown = false;
    tapDownTime = -1;
    if (tapToSpin) {
        tapToSpin->Owner().SetActive(true);
        tapToSpin->Show();
    }
    if (tapPowerBar) {
        if (const auto gauge = tapPowerBar->Owner().Parent())
            gauge->SetActive(true);
        tapPowerBar->SetMaxRange(MAX_PRESS_TIME);
        tapPowerBar->SetCurValue(0.01f);
    }
}

void LuckyWheel::ForceButtonStatus(bool shown) {
    if (forceInputBtn)
        forceInputBtn->SetActive(shown);
}

void LuckyWheel::TapDown() {
    if (!canSpin)
        return;
    // A second press while the first is held lets go.
    if (isTapDown) {
        TapUp();
        return;
    }
    tapDownTime = Time::Real();
    isTapDown = true;
    if (OnStart)
        OnStart();
}

void LuckyWheel::TapUp() {
    if (!canSpin)
        return;
    isTapDown = false;
    // A release counts only after a press, as -1 marks none, and only while the wheel is at rest.
    if (tapDownTime <= 0 || rotationSpeed > 0)
        return;
    Spin(static_cast<float>(Time::Real() - tapDownTime));
}

void LuckyWheel::SpinWithOutTap() {
    // The button stays in view while the wheel turns: a second tap would start it again, with a second prize.
    if (!canSpin)
        return;
    Spin(BUTTON_PRESS_TIME);
}

void LuckyWheel::Spin(float heldSeconds) {
    // Cleared before OnSpin and the tweens, so that no further tap can start a second spin.
    canSpin = false;
    isTapDown = false;
    if (tapToSpin) {
        const Ref<TweenMe> prompt = tapToSpin.Get();
        prompt->Close([prompt] {
            if (prompt)
                prompt->Owner().SetActive(false);
        });
    }
    if (OnSpin) {
        isWheelRotating = true;
        OnSpin();
        // The whirr of the wheel let go, once, under the first of the ticks that follow it round.
        if (audioSource && BaseManager::HasInstance())
            audioSource->PlayOneShot(BaseManager::Instance()->sfxUI.spinWheel);
        Tick();
        StartRoutine(TickSound());
    }
    ShowStrength(heldSeconds);
    // OnFrame sets the wheel to initialAngle + angleTilt, so the two are reset together; otherwise
    // the wheel would jump as it sets off.
    initialAngle = GetAngle();
    angleTilt = 0;
    isStoppingWheel = false;
    maxSpeed = MaxSpeedFor(heldSeconds);
    const float top = maxSpeed;
    Tween::Value(Owner(), 0.f, RISE_SHARE * top, RISE_SECONDS, [this](float speed) {
        rotationSpeed = speed;
    }).OwnedBy(this);
    Tween::Value(Owner(), RISE_SHARE * top, top, RISE_SECONDS, [this](float speed) { rotationSpeed = speed; })
        .OwnedBy(this)
        .OnComplete(this, [this] { PlanStop(); });
}

// The gauge fills while the wheel is held; a tap of the spin button, which spins as a hold would, fills it to that
// hold's strength as the wheel sets off, so that the player sees how hard it was spun.
void LuckyWheel::ShowStrength(float heldSeconds) {
    if (!tapPowerBar)
        return;
    const Ref<ProgressBar_Controller> bar = tapPowerBar.Get();
    const float strength = std::min(heldSeconds, MAX_PRESS_TIME) / MAX_PRESS_TIME;
    if (bar->CurValue() >= strength)
        return;
    Tween::Value(bar->Owner(), bar->CurValue(), strength, GAUGE_RISE_SECONDS, [bar](float share) {
        if (bar)
            bar->SetCurValue(share);
    }).OwnedBy(this);
}

void LuckyWheel::PlanStop() {
    // The speed is spread evenly over the stopping time: 300 degrees a second over 6 seconds loses
    // 50 each second and covers 900 degrees. The angle must be read now, as the rise ends, because
    // the distance is measured from it.
    desiredDeAcceleration = maxSpeed / StopSeconds(GetAngle(), targetAngle, maxSpeed);
    isStoppingWheel = true;
}

float LuckyWheel::GetAngle() const {
    return Turn(wheelImage->LocalAngle());
}

void LuckyWheel::OnFrame() {
    // One step of the simulation at most: a longer frame would carry the wheel past the slot it was aimed at.
    const float step = std::min(Time::Delta(), Time::STEP);
    if (isStoppingWheel && rotationSpeed > 0) {
        rotationSpeed -= step * desiredDeAcceleration;
        if (rotationSpeed < 0) {
            rotationSpeed = 0;
            isStoppingWheel = false;
            Report();
            return;
        }
    }
    if (rotationSpeed > 0) {
        // The angle falls as the wheel turns, which is the direction in which StopSeconds measures
        // its distance.
        angleTilt -= rotationSpeed * step;
        wheelImage->SetLocalAngle(initialAngle + angleTilt);
    }
    if (EnableKick && arrow) {
        const float angle = GetAngle();
        const bool onHook = std::ranges::any_of(hookPositions, [&](float hook) {
            const float apart = std::abs(angle - hook);
            // The shorter way round the circle counts: an angle of 358 and a hook at 2 are 356
            // apart one way but 4 the other.
            return std::min(apart, 360 - apart) < hookWidthHalf;
        });
        // Acts only when the arrow meets or leaves a hook, so the tween is not restarted on every
        // frame.
        if (onHook != isKicking)
            Kick(onHook);
    }
    if (isTapDown && rotationSpeed <= 0 && tapPowerBar)
        tapPowerBar->SetCurValue(static_cast<float>(Time::Real() - tapDownTime) / MAX_PRESS_TIME);
}

void LuckyWheel::Kick(bool on) {
    isKicking = on;
    // The earlier tween is cancelled so that two do not pull the arrow at once.
    if (kickId)
        Tween::Cancel(*kickId);
    kickId = Tween::RotateZ(arrow.Get(), on ? KICK_ANGLE : 0, hookHitTime).Id();
}

void LuckyWheel::Report() {
    ForceButtonStatus(false);
    if (tapPowerBar)
        if (const auto gauge = tapPowerBar->Owner().Parent())
            gauge->SetActive(false);
    // The slot is read back from where the wheel stands, not from the preset one, so the result
    // matches what the player sees.
    const int slot = SlotAt(GetAngle());
    if (OnResult) {
        isWheelRotating = false;
        OnResult(slot);
    }
}

void LuckyWheel::Tick() {
    if (audioSource)
        audioSource->Play();
}

Routine LuckyWheel::TickSound() {
    while (true) {
        co_await Until([this] { return rotationSpeed > 0 && isWheelRotating; });
        // One tick for each 90 degrees at the present speed: half a second at 180, two seconds at
        // 45. The wait above ensures the speed is not zero here.
        co_await RealSeconds(90 / rotationSpeed);
        // The wheel may have stopped during the pause, and then the routine ends without a late
        // tick.
        if (rotationSpeed <= 0 || !isWheelRotating)
            co_return;
        Tick();
    }
}

} // namespace zorbel
