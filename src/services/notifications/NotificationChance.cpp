/*
 * Draws notification choices from one named random stream; a weight of 25 passes when the value is
 * at most 0.25.
 */
#include "services/notifications/NotificationChance.h"

namespace zorbel::NotificationChance {

RandomGenerator& Generator() {
    return Random::Stream("notifications");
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
