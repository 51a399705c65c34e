/*
 * Writes the current lives and the cap as text, and turns a rise in lives into a spawned effect
 * whose length depends on the gain.
 */
#include "gamedata/counters/LifeCounter.h"

#include "gamedata/inventory/ItemManager.h"
#include "presentation/effects/TemplateSpawner.h"

#include <algorithm>

namespace zorbel {

COMPONENT(LifeCounter);
COMPONENT(MaxLifeCounter);

namespace {

// Two seconds a life, within limits: 1 life gives 3 seconds, 4 give 8, and 6 give 10.
float CelebrationSeconds(int livesGained) {
    return static_cast<float>(Clamp(2 * livesGained, 3, 10));
}

} // namespace

void LifeCounter::OnCreate() {
    label = GetComponent<QelText>();
    ItemManager::LifeChanged.AddOnce(this, &LifeCounter::LifeChanged);
}

void LifeCounter::Set() {
    if (!label || !ItemManager::HasInstance())
        return;
    currentLife = ItemManager::Instance()->GetLife();
    std::string text = std::to_string(currentLife);
    if (showTotal)
        text += "/" + std::to_string(ItemManager::CapOfLife());
    // Infinite life blanks the label, but currentLife has been updated above, so the next gain is
    // still measured correctly.
    label->Set(ItemManager::Instance()->HasInfiniteLife() ? "" : text);
}

void LifeCounter::LifeChanged() {
    // Measured against the number last read by Set, so it has to be worked out before Set runs
    // again below. A loss skips the effect but still redraws.
    const int gained = ItemManager::Lifes - currentLife;
    if (gained == 0)
        return;
    if (gained > 0 && spawner) {
        spawner->maxLife = CelebrationSeconds(gained);
        spawner->Spawn();
    }
    Set();
}

void MaxLifeCounter::OnEnable() {
    Set(std::to_string(ItemManager::CapOfLife()));
}

} // namespace zorbel
