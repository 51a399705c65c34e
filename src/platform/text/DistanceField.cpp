#include "platform/text/DistanceField.h"

#include <algorithm>
#include <cmath>

namespace zorbel {
namespace {

constexpr float FAR = 1e10f;

/// The exact squared Euclidean distance transform, as the lower envelope of one parabola a cell, a line at a time.
class DistanceTransform {
public:
    DistanceTransform(int width, int height)
        : width(width), height(height), heights(std::max(width, height)), apexes(heights.size()),
          starts(heights.size() + 1) {}

    void Apply(std::vector<float>& grid) {
        for (int x = 0; x < width; ++x)
            ApplyToLine(grid.data() + x, width, height);
        for (int y = 0; y < height; ++y)
            ApplyToLine(grid.data() + static_cast<std::ptrdiff_t>(y) * width, 1, width);
    }

private:
    /// A cell at distance 0 is nearer than anything beyond it to every cell on its own side, so the zeros cut a line
    /// into stretches that are each worked out alone, and those between two zeros with nothing else need no work. Most
    /// of a glyph is such: its inside for one transform, its outside for the other.
    void ApplyToLine(float* line, std::ptrdiff_t stride, int length) {
        int from = 0;
        bool hasWork = false;
        for (int cell = 0; cell < length; ++cell) {
            if (line[cell * stride] != 0) {
                hasWork = true;
            } else {
                if (hasWork)
                    ApplyToStretch(line, stride, from, cell + 1);
                from = cell;
                hasWork = false;
            }
        }
        if (hasWork)
            ApplyToStretch(line, stride, from, length);
    }

    /// The cells from `begin` to before `end`, by their places on the whole line, so that the sums are those that the
    /// whole line would give.
    void ApplyToStretch(float* line, std::ptrdiff_t stride, int begin, int end) {
        int last = -1;
        for (int cell = begin; cell < end; ++cell) {
            heights[cell] = line[cell * stride];
            if (heights[cell] >= FAR)
                continue;
            float start = -FAR;
            while (last >= 0 && (start = Crossing(apexes[last], cell)) <= starts[last])
                --last;
            apexes[++last] = cell;
            starts[last] = start;
        }
        if (last < 0)
            return;
        starts[last + 1] = FAR;

        for (int cell = begin, lowest = 0; cell < end; ++cell) {
            while (starts[lowest + 1] < static_cast<float>(cell))
                ++lowest;
            const int offset = cell - apexes[lowest];
            line[cell * stride] = heights[apexes[lowest]] + static_cast<float>(offset * offset);
        }
    }

    float Crossing(int left, int right) const {
        return (heights[right] - heights[left] + static_cast<float>(right * right - left * left)) /
               static_cast<float>(2 * (right - left));
    }

    int width;
    int height;
    std::vector<float> heights;
    std::vector<int> apexes;
    std::vector<float> starts;
};

/// Positive inside the shape, for a grid in which the picture lies at (margin, margin).
std::vector<float> SignedDistances(const GreyImage& coverage, int width, int height, int margin) {
    std::vector<float> toInside(static_cast<std::size_t>(width) * height, FAR);
    std::vector<float> toOutside(toInside.size(), 0.0f);
    for (int y = 0; y < coverage.height; ++y) {
        for (int x = 0; x < coverage.width; ++x) {
            const int covered = coverage.At(x, y);
            if (covered == 0)
                continue;
            // A partly covered pixel tells how far its centre is from the edge.
            const float depth = static_cast<float>(covered) / 255.0f - 0.5f;
            const int cell = (y + margin) * width + x + margin;
            toInside[cell] = depth < 0 ? depth * depth : 0.0f;
            toOutside[cell] = covered == 255 ? FAR : depth > 0 ? depth * depth : 0.0f;
        }
    }

    DistanceTransform transform(width, height);
    transform.Apply(toInside);
    transform.Apply(toOutside);
    for (std::size_t cell = 0; cell < toInside.size(); ++cell)
        toOutside[cell] = std::sqrt(toOutside[cell]) - std::sqrt(toInside[cell]);
    return toOutside;
}

} // namespace

GreyImage MakeDistanceField(const GreyImage& coverage, int reduction, int spread) {
    const auto reduced = [&](int size) { return (size + reduction - 1) / reduction + 2 * spread; };
    GreyImage field(reduced(coverage.width), reduced(coverage.height));
    const int width = field.width * reduction;
    const std::vector<float> distances = SignedDistances(coverage, width, field.height * reduction, spread * reduction);

    const auto range = static_cast<float>(2 * spread * reduction * reduction * reduction);
    for (int y = 0; y < field.height; ++y) {
        for (int x = 0; x < field.width; ++x) {
            float sum = 0;
            for (int sample = 0; sample < reduction * reduction; ++sample)
                sum += distances[(y * reduction + sample / reduction) * width + x * reduction + sample % reduction];
            field.At(x, y) = static_cast<std::uint8_t>(std::lround(255 * std::clamp(0.5f + sum / range, 0.0f, 1.0f)));
        }
    }
    return field;
}

} // namespace zorbel
