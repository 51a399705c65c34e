#include "events/characters/IceCreamDavedHandler.h"

#include "gamedata/levels/GlobalData.h"
#include "platform/core/Random.h"

namespace zorbel {

COMPONENT(IceCreamDavedHandler);

void IceCreamDavedHandler::OnCreate() {
    QelSingletonScene::OnCreate();
    for (int flavour = 0; flavour < FLAVOURS; ++flavour) {
        randomScoops[flavour] = flavour;
        std::swap(randomScoops[flavour], randomScoops[Random::Range(0, flavour + 1)]);
    }
}

void IceCreamDavedHandler::OnStart() {
    if (GlobalData::IsHavingAnyLevelType() || !GlobalData::IsIceCreamLevel())
        Destroy(Owner());
}

int IceCreamDavedHandler::GetScoopIndex() {
    randomScoopCounter = std::min(randomScoopCounter + 1, FLAVOURS - 1);
    return randomScoops[randomScoopCounter];
}

Ref<SceneObject> IceCreamDavedHandler::GetTarget() {
    constexpr int CONE_HEIGHT = 5;
    ++counter;
    return Scoops.at(counter % 2 * CONE_HEIGHT + std::min(counter / 2, CONE_HEIGHT - 1));
}

void IceCreamDavedHandler::OnScoopLanded(Vec3 position) {
    Instantiate(PFX, position);
}

} // namespace zorbel
