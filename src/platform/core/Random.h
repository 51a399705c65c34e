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

/// While it lives, the shared generator's users draw from another one, so that what they draw leaves the shared
/// sequence, and with it a level's play, as it was.
class DrawingAside {
public:
    explicit DrawingAside(RandomGenerator& own);
    ~DrawingAside();
    DrawingAside(const DrawingAside&) = delete;
    DrawingAside& operator=(const DrawingAside&) = delete;

private:
    RandomGenerator* previous;
};
} // namespace Random

} // namespace zorbel
