/*
 * Follows the accelerometer with a low-pass filter and turns an object toward the tilt it gives,
 * both once per frame.
 */
#include "presentation/animation/AccelerometerInput.h"

#include "platform/input/Input.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Time.h"

#include <algorithm>

namespace zorbel {

COMPONENT(AccelerometerInput);
COMPONENT(RotateOnPlayerMoment);

void AccelerometerInput::OnStart() {
    // Starting from a real reading avoids a drift up from zero.
    lowPassValue = Input::Acceleration();
}

void AccelerometerInput::OnFrame() {
    lowPassValue = Lerp(lowPassValue, Input::Acceleration(), Time::Delta() / LowPassKernelWidthInSeconds);
}

void RotateOnPlayerMoment::OnFrame() {
    // With a horizontal value of 1.1 and a vertical one of 0, the default angle gives a 99 degree
    // turn about z.
    const Quat target = FromEuler({0, 0, tiltAngle * std::max(input->GetVertical(), input->GetHorizontal())});
    Owner().SetRotation(glm::slerp(Owner().Rotation(), target, Clamp01(Time::Delta() * smooth)));
}

} // namespace zorbel
