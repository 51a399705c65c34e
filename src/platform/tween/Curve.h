#pragma once

#include "platform/core/Fields.h"
#include "platform/core/Math.h"
#include "platform/tween/Ease.h"

#include <memory>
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
        if (!shape)
            return 0;
        if (time >= shape->last.time)
            return shape->last.value;
        if (!(time > shape->first.time))
            return shape->first.value;
        return Within(time);
    }
    bool Empty() const { return !shape; }
    const std::vector<Key>& Keys() const;

private:
    /// What a curve's copies share, for its keys never change: the systems of a pool of bursts, each a copy of one,
    /// then read the same lines of memory rather than a few of their own each. Only a curve with keys has one.
    struct Shape {
        Key first, last;
        std::optional<Ease> ease;
        std::vector<Key> keys;
        /// The slope of a smooth curve at each key, worked out once.
        std::vector<float> slopes;
    };

    /// At a time strictly inside the keys' range.
    float Within(float time) const;

    std::shared_ptr<const Shape> shape;
};

/// A colour as a function of time, written like a curve: `["#ffffff", "#ff000000"]` or `{0: "#ffffff", 0.7:
/// "#ff0000"}`.
class Gradient {
public:
    struct Key {
        float time = 0;
        Color color;
    };

    Gradient() = default;
    /// Keys are in order of time.
    explicit Gradient(std::vector<Key> keys);

    /// An empty gradient is white.
    Color Evaluate(float time) const {
        if (!shape)
            return Color::White();
        if (time >= shape->last.time)
            return shape->last.color;
        if (!(time > shape->first.time))
            return shape->first.color;
        return Within(time);
    }
    bool Empty() const { return !shape; }
    const std::vector<Key>& Keys() const;

private:
    /// Shared by copies, as a curve's is.
    struct Shape {
        Key first, last;
        std::vector<Key> keys;
    };

    Color Within(float time) const;

    std::shared_ptr<const Shape> shape;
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
