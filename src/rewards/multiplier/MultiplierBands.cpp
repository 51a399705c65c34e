/*
 * Turns the place where a meter's arrow or wheel stands into a multiplier, with a set of bands for
 * each design. Read picks the set, Dial serves both dials, and a wheel angle first goes through
 * WheelReading. WheelStop instead finds an angle for the wheel to rest on. Nothing here keeps
 * state.
 */
#include "rewards/multiplier/MultiplierBands.h"

#include <cmath>

namespace zorbel::MultiplierBands {
namespace {

constexpr float X3 = 3, X2 = 2, X1_5 = 1.5f;

// The bands mirror around 0, so an angle just under 360 is a small lean the other way. With 16 and
// 52, 350 reads 3 and 330 reads 2, while 52 itself already reads 1.5.
float Dial(float a, float three, float two) {
    if ((a >= 0 && a < three) || (a > 360 - three && a <= 360))
        return X3;
    if ((a >= three && a < two) || (a > 360 - two && a <= 360 - three))
        return X2;
    return X1_5;
}

} // namespace

float Read(MeterType type, float value) {
    switch (type) {
    case MeterType::Curve: {
        const float x = value;
        if ((x > -60 && x < 0) || (x > 0 && x < 60))
            return X3;
        if ((x >= -200 && x <= -60) || (x >= 60 && x < 200))
            return X2;
        return X1_5;
    }
    case MeterType::Speedo: return Dial(value, 16, 52);
    case MeterType::Speedo_2: return Dial(value, 11, 51);
    case MeterType::Bar: {
        const int i = static_cast<int>(value);
        return i == 2 ? X3 : i == 1 || i == 3 ? X2 : X1_5;
    }
    case MeterType::Wheel: {
        const float b = WheelReading(value);
        if (b > 0 && b <= 19.6f)
            return X3;
        if ((b > 19.6f && b <= 40) || (b >= 71 && b <= 90))
            return X2;
        return X1_5;
    }
    case MeterType::DoubleUp: return X2;
    case MeterType::Horizontal_3: {
        const float x = value;
        if (x >= -30 && x <= 30)
            return X3;
        if ((x >= -127 && x < -30) || (x > 30 && x <= 128))
            return X2;
        return X1_5;
    }
    case MeterType::Verticle_1: {
        const float y = value;
        if (y >= -55 && y <= -10)
            return X3;
        if ((y > -10 && y < 50) || (y > -125 && y < -55))
            return X2;
        return X1_5;
    }
    default: return 1;
    }
}

float WheelReading(float angle) {
    // Adding 90 and taking the remainder again lifts negative angles into range: -20 gives -10,
    // then 80.
    return std::fmod(std::fmod(angle + 10, 90) + 90, 90);
}

float WheelStop(float z) {
    float bound = 360, chosen = 0;
    for (const float t : WHEEL_STOPS)
        if (std::abs(z - t) < bound) {
            chosen = t;
            // Taking a stop above the angle makes the bound negative, so no later stop can win: at
            // 40, the stop 45 leaves -5.
            bound = std::trunc(z) - t;
        }
    return chosen > z ? chosen : -chosen;
}

} // namespace zorbel::MultiplierBands
