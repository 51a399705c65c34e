#include "platform/tween/Curve.h"

#include <algorithm>

namespace zorbel {

namespace {

constexpr std::string_view EASE_KEY = "ease";

/// Curves of up to this many keys, as almost all are, are searched from the first: a particle asks two or three of
/// them in every frame, and a search by halves costs more than the few keys that it passes over.
constexpr size_t FEW_KEYS = 8;

/// The index of the last key at or before `time`, which lies strictly inside the keys' range.
template <class Key>
size_t SpanAt(const std::vector<Key>& keys, float time) {
    if (keys.size() > FEW_KEYS)
        return static_cast<size_t>(std::ranges::upper_bound(keys, time, {}, &Key::time) - keys.begin()) - 1;
    // The last key lies after `time`, so the search ends before it.
    size_t span = 0;
    while (!(time < keys[span + 1].time))
        ++span;
    return span;
}

float Rise(Curve::Key from, Curve::Key to) {
    return to.time > from.time ? (to.value - from.value) / (to.time - from.time) : 0;
}

float SlopeAt(const std::vector<Curve::Key>& keys, size_t index) {
    const size_t last = keys.size() - 1;
    const bool atEnd = index == 0 || index == last;
    // A curve that ends where it began is taken to repeat, so that its ends join smoothly.
    if (atEnd && keys.front().value != keys.back().value)
        return 0;
    const float before = atEnd ? Rise(keys[last - 1], keys[last]) : Rise(keys[index - 1], keys[index]);
    const float after = atEnd ? Rise(keys[0], keys[1]) : Rise(keys[index], keys[index + 1]);
    // The harmonic mean is never steep enough to overshoot a key.
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

} // namespace

Curve::Curve(std::vector<Key> keys, std::optional<Ease> ease) {
    if (keys.empty())
        return;
    std::vector<float> slopes;
    if (!ease && keys.size() >= 2) {
        slopes.reserve(keys.size());
        for (size_t i = 0; i < keys.size(); ++i)
            slopes.push_back(SlopeAt(keys, i));
    }
    const Key first = keys.front(), last = keys.back();
    shape = std::make_shared<const Shape>(Shape{first, last, ease, std::move(keys), std::move(slopes)});
}

Curve Curve::Constant(float value) {
    return Curve({{0, value}});
}

Curve Curve::FromEase(Ease ease) {
    return Curve({{0, 0}, {1, 1}}, ease);
}

const std::vector<Curve::Key>& Curve::Keys() const {
    static const std::vector<Key> NONE;
    return shape ? shape->keys : NONE;
}

float Curve::Within(float time) const {
    const std::vector<Key>& keys = shape->keys;
    const size_t i = SpanAt(keys, time);
    const Key from = keys[i], to = keys[i + 1];
    const float span = to.time - from.time;
    const float t = (time - from.time) / span;
    if (shape->ease)
        return LerpUnclamped(from.value, to.value, Eased(*shape->ease, t));
    const float u = 1 - t;
    return LerpUnclamped(from.value, to.value, t * t * (3 - 2 * t)) +
           span * t * u * (u * shape->slopes[i] - t * shape->slopes[i + 1]);
}

Gradient::Gradient(std::vector<Key> keys) {
    if (keys.empty())
        return;
    const Key first = keys.front(), last = keys.back();
    shape = std::make_shared<const Shape>(Shape{first, last, std::move(keys)});
}

const std::vector<Gradient::Key>& Gradient::Keys() const {
    static const std::vector<Key> NONE;
    return shape ? shape->keys : NONE;
}

Color Gradient::Within(float time) const {
    const std::vector<Key>& keys = shape->keys;
    const size_t i = SpanAt(keys, time);
    return Lerp(keys[i].color, keys[i + 1].color, InverseLerp(keys[i].time, keys[i + 1].time, time));
}

std::vector<TimedValue> ReadTimedValues(const Value& keys) {
    std::vector<TimedValue> timed;
    if (keys.IsArray()) {
        const float spans = std::max(static_cast<float>(keys.AsArray().size()) - 1, 1.f);
        for (const Value& item : keys.AsArray())
            timed.push_back({static_cast<float>(timed.size()) / spans, &item});
    } else if (keys.IsObject()) {
        for (const auto& [time, item] : keys.AsObject()) {
            Value written(time);
            written.origin = item.origin;
            if (time != EASE_KEY)
                timed.push_back({written.AsFloat(), &item});
        }
        std::ranges::stable_sort(timed, {}, &TimedValue::time);
    } else if (!keys.IsNull()) {
        timed.push_back({0, &keys});
    }
    return timed;
}

Curve Codec<Curve>::Read(const Value& value) {
    if (value.IsText())
        return Curve::FromEase(FromValue<Ease>(value));
    std::vector<Curve::Key> keys;
    for (auto [time, item] : ReadTimedValues(value))
        keys.push_back({time, item->AsFloat()});
    const Value* ease = value.Find(EASE_KEY);
    return Curve(std::move(keys), ease ? std::optional(FromValue<Ease>(*ease)) : std::nullopt);
}

Gradient Codec<Gradient>::Read(const Value& value) {
    std::vector<Gradient::Key> keys;
    for (auto [time, item] : ReadTimedValues(value))
        keys.push_back({time, FromValue<Color>(*item)});
    return Gradient(std::move(keys));
}

} // namespace zorbel
