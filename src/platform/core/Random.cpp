/*
 * Draws integers, floats and points from seeded generators and keeps the program-wide set of them.
 * The free functions go through one current pointer, which a DrawingAside swaps for its lifetime,
 * while named streams sit in a map and are made on first request. Seed restarts the current
 * generator and the streams made so far, and keeps the seed for later ones.
 */
#include "platform/core/Random.h"

#include <map>
#include <string>

namespace zorbel {

int RandomGenerator::Range(int min, int max) {
    if (max <= min)
        return min;
    // Widening first keeps the span right even from INT_MIN to INT_MAX. It stays below 2^32, so
    // its product with a 32-bit draw fits 64 bits. For 0 to 6, a draw of 2^31 gives 3.
    const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Next() * span >> 32));
}

float RandomGenerator::Range(float min, float max) {
    return LerpUnclamped(min, max, Value());
}

Vec2 RandomGenerator::InsideUnitCircle() {
    while (true) {
        // Braces evaluate left to right, so x takes the earlier draw with any compiler.
        const Vec2 point{Range(-1.f, 1.f), Range(-1.f, 1.f)};
        if (Dot(point, point) <= 1)
            return point;
    }
}

namespace Random {
namespace {
struct Streams {
    std::uint64_t gameSeed = 1;
    std::map<std::string, RandomGenerator, std::less<>> byName;
};
Streams& AllStreams() {
    static Streams streams;
    return streams;
}
/// FNV-1a of the name over the game's seed: streams of one game differ, and each follows the seed.
RandomGenerator StreamFrom(std::uint64_t gameSeed, std::string_view name) {
    std::uint64_t hash = 0xcbf29ce484222325 ^ gameSeed;
    for (const char letter : name)
        hash = (hash ^ static_cast<unsigned char>(letter)) * 0x100000001b3;
    return RandomGenerator(hash);
}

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
// Puts back the pointer found at the start, so nested asides must end in reverse order.
DrawingAside::~DrawingAside() {
    Current() = previous;
}

void Seed(std::uint64_t seed) {
    Shared() = RandomGenerator(seed);
    Streams& streams = AllStreams();
    streams.gameSeed = seed;
    // In place: their users hold them by reference.
    for (auto& [name, stream] : streams.byName)
        stream = StreamFrom(seed, name);
}

RandomGenerator& Stream(std::string_view name) {
    Streams& streams = AllStreams();
    auto found = streams.byName.find(name);
    if (found == streams.byName.end())
        found = streams.byName.emplace(std::string(name), StreamFrom(streams.gameSeed, name)).first;
    return found->second;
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
