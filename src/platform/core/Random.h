#pragma once

#include "platform/core/Math.h"

#include <cstdint>
#include <string_view>

namespace zorbel {

/// A small generator that gives the same numbers on every machine. The game's chance comes from `Random`: its shared
/// generator, or one of its streams.
class RandomGenerator {
public:
    explicit RandomGenerator(std::uint64_t seed = 1) : state(seed) {}

    // SplitMix64: any seed is a good one, neighbouring seeds included. Here rather than out of line, for a burst draws
    // its particles' every value from it.
    std::uint32_t Next() {
        std::uint64_t mixed = state += 0x9e3779b97f4a7c15;
        mixed = (mixed ^ mixed >> 30) * 0xbf58476d1ce4e5b9;
        mixed = (mixed ^ mixed >> 27) * 0x94d049bb133111eb;
        return static_cast<std::uint32_t>((mixed ^ mixed >> 31) >> 32);
    }
    /// From 0 to 1, both included.
    float Value() {
        constexpr std::uint32_t LARGEST = (1 << 24) - 1;
        return static_cast<float>(Next() & LARGEST) / LARGEST;
    }
    /// From min up to but without max; min for an empty range.
    int Range(int min, int max);
    /// From min to max, both included.
    float Range(float min, float max);
    Vec2 InsideUnitCircle();

private:
    std::uint64_t state;
};

/// The game's one source of chance: a shared generator, and the named streams of those whose draws must leave it alone.
namespace Random {
/// Starts the shared generator and every stream again from the game's seed.
void Seed(std::uint64_t seed);
float Value();
int Range(int min, int max);
float Range(float min, float max);
Vec2 InsideUnitCircle();

/// A generator of its own, for draws that must leave the shared sequence, and with it a level's play, as it was: a
/// feature's bots, names and wording, or decoration. It is seeded from the game's seed and its name, so that fixing the
/// one seed fixes every draw, and it lives as long as the program.
RandomGenerator& Stream(std::string_view name);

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
