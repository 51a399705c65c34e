#include "platform/core/Random.h"

namespace zorbel {

// SplitMix64: any seed is a good one, neighbouring seeds included.
std::uint32_t RandomGenerator::Next() {
    std::uint64_t mixed = state += 0x9e3779b97f4a7c15;
    mixed = (mixed ^ mixed >> 30) * 0xbf58476d1ce4e5b9;
    mixed = (mixed ^ mixed >> 27) * 0x94d049bb133111eb;
    return static_cast<std::uint32_t>((mixed ^ mixed >> 31) >> 32);
}

float RandomGenerator::Value() {
    constexpr std::uint32_t LARGEST = (1 << 24) - 1;
    return static_cast<float>(Next() & LARGEST) / LARGEST;
}

int RandomGenerator::Range(int min, int max) {
    if (max <= min)
        return min;
    const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Next() * span >> 32));
}

float RandomGenerator::Range(float min, float max) {
    return LerpUnclamped(min, max, Value());
}

Vec2 RandomGenerator::InsideUnitCircle() {
    while (true) {
        const Vec2 point{Range(-1.f, 1.f), Range(-1.f, 1.f)};
        if (Dot(point, point) <= 1)
            return point;
    }
}

namespace Random {
namespace {
RandomGenerator*& Current() {
    static RandomGenerator generator;
    static RandomGenerator* current = &generator;
    return current;
}
RandomGenerator& Shared() {
    return *Current();
}
} // namespace

DrawingAside::DrawingAside(RandomGenerator& own) : previous(Current()) {
    Current() = &own;
}
DrawingAside::~DrawingAside() {
    Current() = previous;
}

void Seed(std::uint64_t seed) {
    Shared() = RandomGenerator(seed);
}
float Value() {
    return Shared().Value();
}
int Range(int min, int max) {
    return Shared().Range(min, max);
}
float Range(float min, float max) {
    return Shared().Range(min, max);
}
Vec2 InsideUnitCircle() {
    return Shared().InsideUnitCircle();
}
} // namespace Random

} // namespace zorbel
