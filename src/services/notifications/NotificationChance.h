#pragma once

#include "platform/core/Random.h"

#include <iterator>

/// What notifications draw, their emoji, texts and pictures, comes from a stream of their own, so that what they say
/// never changes what happens in play.
namespace zorbel::NotificationChance {

RandomGenerator& Generator();
/// True with `weight` in 100.
bool Weighted(float weight);
bool Coin();
/// From min up to but without max.
int Range(int min, int max);

template <class List>
auto Pick(const List& list) {
    return std::data(list)[Range(0, static_cast<int>(std::size(list)))];
}

} // namespace zorbel::NotificationChance
