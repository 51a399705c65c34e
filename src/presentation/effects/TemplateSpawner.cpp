/*
 * Instantiates effect templates at the spawn points, gives each copy a limited life, and keeps the
 * set in `myObjs`. With DEACTIVATE, a later spawn first tries to show that same set again and
 * builds a new one if a copy is gone. Enabling and disabling can drive the spawning and stopping.
 */
#include "presentation/effects/TemplateSpawner.h"

#include "foundation/QelSetting.h"
#include "foundation/utility/QelRandom.h"
#include "presentation/effects/flights/ParticleHelpers.h"

#include <algorithm>

namespace zorbel {

COMPONENT(TemplateSpawner);

using KillType = SelfDestroy::KillType;

void TemplateSpawner::Spawn() {
    // `ShowAgain` acts as well as tests, so it must stay behind the two checks before it. With
    // ANY, a set shown again keeps its earlier pick.
    if (removed || (killType == KillType::DEACTIVATE && !myObjs.empty() && ShowAgain()))
        return;
    // ANY draws once per spawn, so all points get the same template: with three templates and two
    // points, ALL makes 6 copies and ANY makes 2.
    const Objects templates =
        spawnType == SpawnType::ALL ? templateToSpawn : Objects{QelRandom::pickRandom(templateToSpawn)};
    myObjs = SpawnTemplates(templates, spawnPositions.empty() ? Objects{&Owner()} : spawnPositions, killType, maxLife);
}

void TemplateSpawner::Stop() {
    if (killType == KillType::DESTROY)
        return Clear();
    // Hidden copies stay in `myObjs`, ready for `ShowAgain`.
    for (const auto& copy : myObjs)
        if (copy)
            copy->SetActive(false);
}

void TemplateSpawner::Clear() {
    for (const auto& copy : myObjs)
        Destroy(copy);
}

TemplateSpawner::Objects TemplateSpawner::SpawnTemplates(const Objects& templates, const Objects& points,
                                                         KillType killType, float maxLife) {
    Objects copies;
    for (const auto& original : templates)
        for (const auto& point : points)
            copies.push_back(SpawnTemplate(original, point, killType, maxLife));
    return copies;
}

Ref<SceneObject> TemplateSpawner::SpawnTemplate(const Ref<SceneObject>& original, const Ref<SceneObject>& point,
                                                KillType killType, float maxLife) {
    const auto copy = Instantiate(original, point);
    copy->SetLocalPosition(Vec3(0));
    copy->SetLocalRotation(NoRotation());
    copy->AddComponent<SelfDestroy>()->Initialize(maxLife, killType);
    copy->AddComponent<SetParticleSortingLayer>();
    copy->SetActive(true);
    return copy;
}

void TemplateSpawner::OnCreate() {
    removed = destroyFromSetting && !QelSetting::Instance()->userSetting.animationOn;
    if (removed)
        Destroy(Owner());
}

void TemplateSpawner::OnEnable() {
    if (autoSpawnStopWithEnable)
        Spawn();
}

void TemplateSpawner::OnDisable() {
    if (autoSpawnStopWithEnable)
        Stop();
}

/// A set that has lost a copy is cleared instead.
bool TemplateSpawner::ShowAgain() {
    if (std::ranges::any_of(myObjs, [](const auto& copy) { return !copy; })) {
        Clear();
        return false;
    }
    for (const auto& copy : myObjs) {
        // The life is refilled from the current `maxLife` before the copy is shown.
        copy->GetComponent<SelfDestroy>()->life = maxLife;
        copy->SetActive(true);
    }
    return true;
}

} // namespace zorbel
