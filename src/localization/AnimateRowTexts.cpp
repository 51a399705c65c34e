/*
 * Runs an endless loop of tweens over the rows: Set types one, waits and calls Clear, which erases
 * it, advances the index and calls Set again. Enabling blanks the text and starts the loop after a
 * short delay; disabling cancels the tweens, which is what ends it.
 */
#include "localization/AnimateRowTexts.h"

#include "localization/TextStrings.h"
#include "platform/core/Random.h"
#include "platform/core/Strings.h"
#include "platform/tween/Tween.h"

#include <algorithm>
#include <utility>

namespace zorbel {
namespace {

constexpr float START_DELAY = 0.25f;
constexpr float CHARACTERS_PER_SECOND = 10;
constexpr float SHORTEST_TYPING = 0.5f;
constexpr float LONGEST_TYPING = 2;
constexpr float HOLD_SECONDS = 2.5f;
constexpr float ERASE_SECONDS = 0.5f;

} // namespace

COMPONENT(AnimateRowTexts);

void AnimateRowTexts::OnEnable() {
    QelText::Set("");
    selectedIndex = startRandomIndex && !rowIds.empty() ? Random::Range(0, static_cast<int>(rowIds.size())) : 0;
    Tween::Delay(this, START_DELAY, [this] { Set(); });
}

void AnimateRowTexts::OnDisable() {
    Tween::CancelAll(this);
}

void AnimateRowTexts::Set() {
    if (rowIds.empty())
        return;
    // rowIds is public and may have shrunk since the index was chosen.
    const int index = Clamp(selectedIndex, 0, static_cast<int>(rowIds.size()) - 1);
    const std::string row = TextStrings::Get(rowIds[index]);
    const int length = Strings::Length(row);
    // Five characters take 1 second; from 15 on, the time stays at 2.
    const float seconds = std::min(SHORTEST_TYPING + length / CHARACTERS_PER_SECOND, LONGEST_TYPING);
    TweenLength(row, length, seconds, [this] { Tween::Delay(this, HOLD_SECONDS, [this] { Clear(); }); });
}

void AnimateRowTexts::Clear() {
    TweenLength(Get(), 0, ERASE_SECONDS, [this] {
        selectedIndex = selectedIndex + 1 < std::ssize(rowIds) ? selectedIndex + 1 : 0;
        Set();
    });
}

void AnimateRowTexts::TweenLength(const std::string& value, int to, float time, Action onComplete) {
    // The text is captured by copy because the tween outlives the caller's string. Lengths beyond
    // the text are skipped.
    const auto showFirst = [this, value](float length) {
        if (const int count = static_cast<int>(length); count <= Strings::Length(value))
            QelText::Set(Strings::Substring(value, 0, count));
    };
    Tween::Value(this, static_cast<float>(Strings::Length(Get())), static_cast<float>(to), time, showFirst)
        .OnComplete(this, std::move(onComplete));
}

} // namespace zorbel
