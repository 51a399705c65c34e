/*
 * Turns a theme value, a pet index or an icon id into a position in a list of paths, and loads the
 * rig there into the cache entry of the same position when it is first wanted. Playable characters
 * build their path separately because the season can change it; the other kinds go through Get.
 * All of them end in Keep.
 */
#include "presentation/animation/SkeletonDataLoader.h"

#include "events/SeasonalPackManager.h"
#include "foundation/Constants.h"
#include "foundation/utility/QelRandom.h"
#include "platform/animation/Skeleton.h"
#include "platform/scene/ComponentType.h"

#include <algorithm>

namespace zorbel {

COMPONENT(SkeletonDataLoader);

namespace {

template <class Theme>
int IndexOf(Theme theme) {
    // Theme values count from 1 and lists from 0, so value 1 gives 0, and value 0 gives -1, which
    // HasEntry refuses.
    return static_cast<int>(theme) - 1;
}

bool HasEntry(const std::vector<std::string>& paths, int index) {
    return index >= 0 && index < std::ssize(paths);
}

} // namespace

SkeletonData SkeletonDataLoader::GetSkeletonData(CharacterTheme theme) {
    const int index = IndexOf(theme);
    // Must come before the lookups below: the vector does not check its index, and the map would
    // add an entry for a bad one.
    if (!HasEntry(playableCharacterDataPath, index))
        return {};
    const bool christmas = SeasonalPackManager::Instance()->IsChristmas();
    // The entry is kept by index alone, so the form loaded first, usual or Christmas, stays until
    // the cache is cleared.
    return Keep(playableCharacterData[index], CharacterPath(playableCharacterDataPath[index], theme, christmas));
}

SkeletonData SkeletonDataLoader::GetSkeletonData(EnemyTheme theme) {
    return Get(enemyCharacterDataPath, enemyCharacterData, IndexOf(theme));
}

SkeletonData SkeletonDataLoader::GetSkeletonData(RescueBirdTheme theme) {
    return Get(resuableAnimalsDataPath, rescuableAnimalsData, IndexOf(theme));
}

SkeletonData SkeletonDataLoader::GetSkeletonData(Animals animal) {
    return Get(backgroundAnimalDataPath, backgroundAnimalData, IndexOf(animal));
}

SkeletonData SkeletonDataLoader::GetPetSkeletonDataAsset(int index) {
    return Get(lanternPetsDataPath, lanternPetsData, index);
}

SkeletonData SkeletonDataLoader::GetAnimatedIconSkeletonDataAsset(int id) {
    // Id 101 is the first path and 103 the third; 100 gives -1 and so empty data.
    return Get(animatedProfileIconsDataPath, animatedProfileIconsData, id - FIRST_ANIMATED_ICON_ID);
}

void SkeletonDataLoader::GetAnimatedIconSkeletonDataAsset(int id, const Ref<Skeleton>& graphic) {
    graphic->SetData(GetAnimatedIconSkeletonDataAsset(id));
    if (graphic->HasState())
        graphic->SetAnimation(QelRandom::pickRandom<const char*>("Idle", "IdleAction1", "IdleAction2"), true);
}

void SkeletonDataLoader::UnloadCharactersOnSceneLoad() {
    for (Cache* cache :
         {&rescuableAnimalsData, &playableCharacterData, &enemyCharacterData, &backgroundAnimalData, &lanternPetsData})
        cache->clear();
}

std::string SkeletonDataLoader::CharacterPath(const std::string& designerPath, CharacterTheme theme, bool christmas) {
    std::string path = designerPath;
    if (christmas && theme >= CharacterTheme::PlrCharacter_3 && theme <= CharacterTheme::PlrCharacter_7)
        path.insert(path.rfind('\\') + 1, "Xmas/");
    std::ranges::replace(path, '\\', '/');
    return path;
}

void SkeletonDataLoader::OnCreate() {
    QelSingletonSafe::OnCreate();
    Scenes::loaded.AddOnce(this, &SkeletonDataLoader::OnSceneLoaded);
}

void SkeletonDataLoader::OnSceneLoaded(Ref<Scene>, LoadMode) {
    // The active scene is tested, not the one that was loaded, so a scene added while the game
    // scene is active also clears the caches.
    if (Scenes::Active()->index == Constants::Levels::GAME)
        UnloadCharactersOnSceneLoad();
}

SkeletonData SkeletonDataLoader::Get(const std::vector<std::string>& paths, Cache& cache, int index) const {
    return HasEntry(paths, index) ? Keep(cache[index], paths[index]) : SkeletonData();
}

SkeletonData SkeletonDataLoader::Keep(SkeletonData& entry, const std::string& path) const {
    // An entry left empty by a failed load is tried again at the next request.
    if (!entry)
        LoadSkeletonDataAsset(rootpath + path, entry);
    return entry;
}

} // namespace zorbel
