/*
 * Writes the coin balance as text, at once on creation and start, and as a timed roll when
 * GemsChanged reports a different balance.
 */
#include "gamedata/counters/GemCounter.h"

#include "gamedata/inventory/ItemManager.h"
#include "platform/tween/Tween.h"

#include <algorithm>

namespace zorbel {

COMPONENT(GemCounter);

namespace {

constexpr float COINS_PER_SECOND = 100;
constexpr float SHORTEST_ROLL = 0.5f, LONGEST_ROLL = 3;

} // namespace

void GemCounter::OnCreate() {
    QelText::OnCreate();
    ItemManager::GemsChanged.AddOnce(this, &GemCounter::GemsChanged);
    ShowBalance();
}

void GemCounter::ShowBalance() {
    origValue = ItemManager::Gems;
    Set(std::to_string(origValue));
}

void GemCounter::GemsChanged() {
    // origValue is already the target of a running roll, so a repeated event for the same balance
    // does not restart it.
    if (ItemManager::Gems != origValue)
        RefreshCounter();
}

void GemCounter::RefreshCounter() {
    // Copied into locals because origValue is overwritten below, while the tween still needs the
    // old start.
    const double from = origValue, to = ItemManager::Gems;
    // Two running tweens would both write the text.
    Tween::CancelAll(this);
    // The tween runs from 0 to 1, since a float cannot hold every balance.
    Tween::Value(this, 0.f, 1.f, GetTime(origValue, ItemManager::Gems), [=, this](float done) {
        Set(std::to_string(static_cast<int>(from + (to - from) * done)));
    }).SetRealTime();
    origValue = ItemManager::Gems;
}

// A gain of 250 takes 2.5 seconds, and one of 1000 is cut from 10 to 3. A loss is negative and so
// takes the shortest time, 0.5.
float GemCounter::GetTime(int oldVal, int newVal) {
    const float gained = static_cast<float>(newVal) - static_cast<float>(oldVal);
    return Clamp(gained / COINS_PER_SECOND, SHORTEST_ROLL, LONGEST_ROLL);
}

} // namespace zorbel
