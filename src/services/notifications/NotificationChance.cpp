#include "services/notifications/NotificationChance.h"

#include "platform/core/Clock.h"

namespace zorbel::NotificationChance {

RandomGenerator& Generator() {
    // Under a simulated clock, the same on every run.
    static RandomGenerator generator(static_cast<std::uint64_t>(Clock::UtcNow().Ticks()));
    return generator;
}

bool Weighted(float weight) {
    return Generator().Value() <= weight / 100;
}

bool Coin() {
    return Generator().Range(0, 2) == 0;
}

int Range(int min, int max) {
    return Generator().Range(min, max);
}

} // namespace zorbel::NotificationChance
