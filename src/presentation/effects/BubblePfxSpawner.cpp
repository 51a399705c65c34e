/*
 * Plays the burst effects of popped and destroyed bubbles. Apart from the bomb's, which is made
 * anew each time, they come from one pool for each kind: Show reuses an inactive burst or makes
 * another, then places and activates it. Only the ordinary bubble's pool is filled in advance, at
 * start; the others grow on demand. A burst counts as free as soon as it is inactive, so the pools
 * rely on the effects deactivating themselves.
 */
#include "presentation/effects/BubblePfxSpawner.h"

#include "platform/particles/ParticleSystem.h"
#include "platform/scene/ComponentType.h"

#include <algorithm>

namespace zorbel {

COMPONENT(BubblePfxSpawner);

namespace {

/// Enough for a chain that clears a board of some 300 bubbles, whose bursts overlap: making one as it pops costs that
/// frame more than drawing all the others. A bigger chain makes more as it goes.
constexpr int PREPARED_BURSTS = 160;

// With five entries, index 7 becomes min(7, 4) = 4, the last. The table needs at least one entry,
// as at throws on an empty one.
template <class T>
const T& EntryOrLast(const std::vector<T>& table, int index) {
    return table.at(std::min(static_cast<size_t>(index), table.size() - 1));
}

} // namespace

void BubblePfxSpawner::SpawnColoredParticleEffect(int index, Vec3 spawnPosition) {
    const auto burst = GetBubbleBurstParticle(spawnPosition);
    // Done for every burst, since a reused one still carries the colours of its previous bubble.
    ParticleSystem::ForFamily(*burst, [&](ParticleSystem& system) {
        if (system.additive) // The flash stays white.
            return;
        system.color = EntryOrLast(bubbleBurstColors, index);
        system.colorOverLife = EntryOrLast(bubbleBurstGradient, index);
    });
    // The template needs a ParticleSystem on its top object, because this call looks for it there.
    burst->GetComponent<ParticleSystem>()->Play();
}

Ref<SceneObject> BubblePfxSpawner::GetBubbleBurstParticle(Vec3 spawnPosition) {
    return Show(bubbleBurstParticleList, bubbleBurstParticle, spawnPosition);
}

Ref<SceneObject> BubblePfxSpawner::SpawnBombParticleEffect(Vec3 spawnPosition) {
    const auto effect = Make(bombBurstParticle, spawnPosition);
    effect->SetActive(true);
    return effect;
}

void BubblePfxSpawner::ShowRotorBubbleDestory(Vec3 spawnPosition) {
    Show(rotorBubbleEffect, rotorBurstParticle, spawnPosition);
}

void BubblePfxSpawner::ShowMeteorBubbleDestory(Vec3 spawnPosition) {
    Show(meteorBurstParticleList, meteorBurstParticle, spawnPosition);
}

void BubblePfxSpawner::ShowRocketBubbleDestory(Vec3 spawnPosition) {
    Show(rocketBurstParticleList, rocketBurstParticle, spawnPosition);
}

void BubblePfxSpawner::OnStart() {
    for (int i = 0; i < PREPARED_BURSTS; ++i) {
        bubbleBurstParticleList.bursts.push_back(Make(bubbleBurstParticle, Vec3(0)));
        // Made inactive so that Show finds it idle; an active one would count as in use.
        bubbleBurstParticleList.bursts.back()->SetActive(false);
    }
}

Ref<SceneObject> BubblePfxSpawner::Show(Pool& pool, const Ref<SceneObject>& original, Vec3 position) {
    const auto idle = pool.idle.Find(pool.bursts, [](const auto& each) { return !each->IsActiveSelf(); });
    // The reference is copied out of the list, so it stays valid when a later emplace_back moves
    // the entries. Nothing here removes a burst, so a pool keeps the size of its busiest moment.
    const auto effect = idle != pool.bursts.end() ? *idle : pool.bursts.emplace_back(Make(original, position));
    // A reused burst still stands where it last played, so it is moved before it becomes visible.
    effect->SetPosition(position);
    effect->SetActive(true);
    return effect;
}

Ref<SceneObject> BubblePfxSpawner::Make(const Ref<SceneObject>& original, Vec3 position) {
    const auto effect = Instantiate(original, position);
    effect->SetParent(Owner());
    return effect;
}

} // namespace zorbel
