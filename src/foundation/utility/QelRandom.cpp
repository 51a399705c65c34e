/*
 * Turns draws of the engine's generator into yes-or-no answers, signs and deviations, and adds
 * percentage and divisor arithmetic and the log calls of the header's templates.
 */
#include "foundation/utility/QelRandom.h"

#include "foundation/QelLog.h"

#include <utility>

namespace zorbel {

bool QelRandom::getRandomBool() {
    return Random::Value() >= 0.5f;
}
int QelRandom::getRandomSign() {
    return getRandomBool() ? 1 : -1;
}
bool QelRandom::getRandomWeightageBool(float trueWeightage) {
    return Random::Value() <= trueWeightage / 100;
}

float QelRandom::AddPercent(int percent, float value) {
    return value * (static_cast<float>(percent) / 100 + 1);
}

float QelRandom::getRandomDeviation(float value, float deviation) {
    const float nearer = (1 - deviation) * value;
    const float farther = (1 + deviation) * value;
    // For a negative value the bounds change places: -10 with 0.2 gives -8 and -12, and Range gets
    // the lower one first.
    return value > 0 ? Random::Range(nearer, farther) : Random::Range(farther, nearer);
}

int QelRandom::GCD(int a, int b) {
    while (b != 0)
        a = std::exchange(b, a % b);
    return a;
}

int QelRandom::GCD(std::span<const int> numbers) {
    // Zero is neutral, since GCD(0, n) is n; no numbers give 0.
    int divisor = 0;
    for (const int number : numbers)
        divisor = GCD(divisor, number);
    return divisor;
}

void QelRandom::ReportEmptyList() {
    QelLog::Error("pickRandom: passed null");
}
void QelRandom::ReportEmptyTable() {
    QelLog::Error("Empty array");
}

} // namespace zorbel
