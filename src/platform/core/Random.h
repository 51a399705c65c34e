#pragma once

#include "platform/core/Math.h"

#include <cstdint>

namespace zorbel {

/// A small generator that gives the same numbers on every machine. Decoration keeps one of its own, so that what is
/// drawn never changes what happens.
class RandomGenerator {
public:
    explicit RandomGenerator(std::uint64_t seed = 1) : state(seed) {}

    std::uint32_t Next();
    /// From 0 to 1, both included.
    float Value();
    /// From min up to but without max; min for an empty range.
    int Range(int min, int max);
    /// From min to max, both included.
    float Range(float min, float max);
    Vec2 InsideUnitCircle();

private:
    std::uint64_t state;
};

/// The game's one shared generator.
namespace Random {
void Seed(std::uint64_t seed);
float Value();
int Range(int min, int max);
float Range(float min, float max);
Vec2 InsideUnitCircle();
} // namespace Random

} // namespace zorbel
