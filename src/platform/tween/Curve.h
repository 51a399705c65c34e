#pragma once

#include "platform/core/Fields.h"
#include "platform/core/Math.h"
#include "platform/tween/Ease.h"

#include <optional>
#include <vector>

namespace zorbel {

/// A function of time given by keys, constant before the first and after the last. A smooth curve never overshoots
/// its keys. Written as a number, a list spread evenly over 0 to 1 (`[0, 1, 0]`), a map of times (`{0: 0, 0.2: 1}`,
/// optionally with `ease: Linear`) or the name of an ease (`OutBack`, from 0 to 1).
class Curve {
public:
    struct Key {
        float time = 0;
        float value = 0;
    };

    Curve() = default;
    /// Keys are in order of time. `ease` shapes each span by itself; without one the curve is smooth through all.
    explicit Curve(std::vector<Key> keys, std::optional<Ease> ease = {});
    static Curve Constant(float value);
    static Curve FromEase(Ease ease);

    /// An empty curve gives 0. Before the first key and after the last, where most of a particle's life lies, it is
    /// found in line.
    float Evaluate(float time) const {
        if (keys.empty())
            return 0;
        if (time >= keys.back().time)
            return keys.back().value;
        if (!(time > keys.front().time))
            return keys.front().value;
        return Within(time);
    }
    bool Empty() const { return keys.empty(); }
    const std::vector<Key>& Keys() const { return keys; }

private:
    /// At a time strictly inside the keys' range.
    float Within(float time) const;
    float SlopeAt(size_t index) const;

    std::vector<Key> keys;
    std::optional<Ease> ease;
    /// The slope of a smooth curve at each key, worked out once, for the keys never change.
    std::vector<float> slopes;
};

/// A colour as a function of time, written like a curve: `["#ffffff", "#ff000000"]` or `{0: "#ffffff", 0.7:
/// "#ff0000"}`.
struct Gradient {
    struct Key {
        float time = 0;
        Color color;
    };
    std::vector<Key> keys;

    /// An empty gradient is white.
    Color Evaluate(float time) const {
        if (keys.empty())
            return Color::White();
        if (time >= keys.back().time)
            return keys.back().color;
        if (!(time > keys.front().time))
            return keys.front().color;
        return Within(time);
    }

private:
    Color Within(float time) const;
};

/// One written key and its time.
struct TimedValue {
    float time;
    const Value* value;
};

/// The keys of a list (spread evenly over 0 to 1), of a map of times, or of a single value, in order of time.
std::vector<TimedValue> ReadTimedValues(const Value& keys);

template <>
struct Codec<Curve> {
    static Curve Read(const Value& value);
};

template <>
struct Codec<Gradient> {
    static Gradient Read(const Value& value);
};

} // namespace zorbel
