#pragma once

#include "platform/core/Random.h"

#include <algorithm>
#include <climits>
#include <concepts>
#include <iterator>
#include <ranges>
#include <span>
#include <type_traits>
#include <vector>

namespace zorbel {

/// A row of a look-up table: `Value` holds from `Lower` to `Upper`, both included.
template <class TBound, class TRes>
struct QelBetween {
    TRes Value;
    TBound Lower;
    TBound Upper;
};

/// The game's random decisions, all drawn from the engine's one generator. A table of weights is any sequence of (key,
/// weight) pairs, walked in its own order.
class QelRandom {
    template <class Weights>
    using KeyOf = std::remove_const_t<typename std::ranges::range_value_t<Weights>::first_type>;

public:
    static bool getRandomBool();
    static int getRandomSign();
    /// True with a chance given in percent.
    static bool getRandomWeightageBool(float trueWeightage);
    static float AddPercent(int percent, float value);
    /// The value, off by up to that share of itself.
    static float getRandomDeviation(float value, float deviation);

    template <std::ranges::sized_range List>
    static int getRandomIndex(const List& list) {
        return Random::Range(0, static_cast<int>(std::ranges::size(list)));
    }

    /// One of the first `maxRange` elements. An empty list is logged and gives the type's default.
    template <std::ranges::random_access_range List>
    static std::ranges::range_value_t<List> pickRandom(const List& list, int maxRange = INT_MAX) {
        if (std::ranges::empty(list)) {
            ReportEmptyList();
            return {};
        }
        return std::ranges::begin(
            list)[Random::Range(0, std::min(static_cast<int>(std::ranges::size(list)), maxRange))];
    }

    /// One of the arguments.
    template <class T, std::convertible_to<T>... Rest>
    static T pickRandom(T first, std::type_identity_t<T> second, Rest... rest) {
        if constexpr (sizeof...(Rest) == 0) {
            return getRandomBool() ? first : second;
        } else {
            const T choices[] = {first, second, static_cast<T>(rest)...};
            const int draw = getRandomIndex(choices);
            return choices[draw == 0 ? std::size(choices) - 1 : draw - 1];
        }
    }

    /// Weights are percentages; the first key also takes what they leave of 100.
    template <class Weights>
    static KeyOf<Weights> GetRandomKey(const Weights& weights) {
        if (std::ranges::empty(weights)) {
            ReportEmptyList();
            return {};
        }
        const float draw = Random::Value() * 100;
        int sum = 0;
        for (const auto& [key, weight] : weights) {
            sum += weight;
            if (draw < static_cast<float>(sum))
                return key;
        }
        return std::ranges::begin(weights)->first;
    }

    /// Weights are counts of tickets in a hat.
    template <class Weights>
    static KeyOf<Weights> GetRandomWeightage(const Weights& weights) {
        std::vector<KeyOf<Weights>> tickets;
        for (const auto& [key, weight] : weights)
            tickets.insert(tickets.end(), std::max<int>(weight, 0), key);
        return pickRandom(tickets);
    }

    /// The value of the first row of a table of QelBetween that holds `value`.
    template <class TBound, class Table, class TRes>
    static TRes GetBetween(const TBound& value, const Table& table, TRes defaultValue) {
        if (std::ranges::empty(table))
            ReportEmptyTable();
        for (const auto& row : table)
            if (row.Lower <= value && value <= row.Upper)
                return row.Value;
        return defaultValue;
    }

    /// A negative input can give a negative result.
    static int GCD(int a, int b);
    static int GCD(std::span<const int> numbers);

private:
    static void ReportEmptyList();
    static void ReportEmptyTable();
};

} // namespace zorbel
