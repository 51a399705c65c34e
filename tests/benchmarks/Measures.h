#pragma once

#include <sys/types.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace zorbel::bench {

/// The value below which the given share of the values lie, by the nearest rank; 0 for none.
inline double Percentile(std::vector<double> values, double percent) {
    if (values.empty())
        return 0;
    std::ranges::sort(values);
    const auto rank = static_cast<std::size_t>(std::ceil(percent / 100 * static_cast<double>(values.size())));
    return values[std::clamp<std::size_t>(rank, 1, values.size()) - 1];
}

} // namespace zorbel::bench

namespace zorbel::bench {

/// The child's part of measuring the start: starts the game, draws its first frame and prints the moment on the
/// steady clock, in nanoseconds.
int RunToFirstFrame();
/// The child's part of measuring a purchase on the real clock: buys the store's daily deal and prints its counters,
/// `counter NAME VALUE` a line, or `unmeasured WHY`.
int RunPurchase();
/// Runs a program, its path first, and answers what it printed; throws unless it ended well and printed something.
std::string OutputOf(std::vector<std::string> arguments);
/// A program run beside the benchmarks that answers each line that it is sent with a line, such as the bare floor of
/// drawing, drawn in turn with the benchmarks' own. Closing its input ends it.
class Beside {
public:
    /// Its path first.
    explicit Beside(std::vector<std::string> arguments);
    Beside(const Beside&) = delete;
    Beside& operator=(const Beside&) = delete;
    ~Beside();

    /// Throws if no line comes back.
    std::string Ask(std::string_view line);

private:
    std::string name;
    pid_t child = 0;
    int input = -1;
    std::FILE* replies = nullptr;
};
/// Closes the game that the benchmarks share, if one was started, while everything that it uses still stands.
void EndGame();

} // namespace zorbel::bench
