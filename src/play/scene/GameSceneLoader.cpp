/*
 * Switches the background creatures and the per-scene loader objects as scenes change, and keeps
 * the bird hits in the player preferences. On start it reads the stored hits, or stores an empty
 * map, and then sets up visibility. Creatures are hidden at once and come back after a short delay
 * if the level scene is active.
 */
#include "play/scene/GameSceneLoader.h"

#include "foundation/Constants.h"
#include "foundation/storage/QelJsonConvert.h"
#include "gamedata/levels/GlobalData.h"
#include "platform/scene/Scenes.h"
#include "platform/tween/Tween.h"

namespace zorbel {

COMPONENT(GameSceneLoader);

namespace {

constexpr float CREATURE_DELAY = 0.2f;

}

void GameSceneLoader::OnStart() {
    if (Prefs::HasKey(PP_BIRD_HIT_KEY))
        ReadBirdHit();
    else
        SaveBirdHit();
    OnSceneLoaded();
}

void GameSceneLoader::OnDestroy() {
    QelSingletonScene::OnDestroy();
    // Keeps the delayed callback from running on a destroyed loader.
    Tween::Cancel(tween);
}

bool GameSceneLoader::IsBirdHit(int levelNum) const {
    // A lookup with find adds no entry; a level never recorded counts as not hit.
    const auto entry = birdHit.find(levelNum);
    return entry != birdHit.end() && entry->second;
}

bool GameSceneLoader::BirdHit() const {
    return IsBirdHit(GlobalData::Level);
}

void GameSceneLoader::BirdHit(int levelNum) {
    // The whole map is written on each hit, so nothing waits for a later save.
    birdHit[levelNum] = true;
    SaveBirdHit();
}

void GameSceneLoader::SaveBirdHit() const {
    QelJsonConvert::SerializePlayerPrefs(PP_BIRD_HIT_KEY, birdHit);
}

void GameSceneLoader::ReadBirdHit() {
    birdHit = QelJsonConvert::DeserializePlayerPrefs<std::map<int, bool>>(PP_BIRD_HIT_KEY);
}

void GameSceneLoader::OnSceneLoaded() {
    // Drops a pending delay, so that only the latest one decides.
    Tween::Cancel(tween);
    SetActive(false);
    tween = Tween::Delay(this, CREATURE_DELAY, [this] { SetPosition(); }).Id();
    SetActive(mapLoaders, Constants::Levels::IsMap());
    SetActive(gameLoaders, Constants::Levels::IsGame());
}

void GameSceneLoader::SetPosition() {
    const bool isLevelScene = Scenes::Active()->index == Constants::Levels::GAME;
    if (isLevelScene)
        Owner().SetPosition(Vec3(0));
    SetActive(isLevelScene);
}

void GameSceneLoader::SetActive(bool val) {
    for (const auto* group : {&birds, &animals, &flyPath, &walkPath})
        SetActive(*group, val);
}

void GameSceneLoader::SetActive(const std::vector<Ref<SceneObject>>& objects, bool val) {
    // Empty references in the lists are skipped.
    for (const auto& object : objects)
        if (object)
            object->SetActive(val);
}

} // namespace zorbel
