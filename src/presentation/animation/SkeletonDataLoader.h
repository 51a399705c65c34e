#pragma once

#include "foundation/QelSingleton.h"
#include "gamedata/themes/Animals.h"
#include "gamedata/themes/CharacterTheme.h"
#include "gamedata/themes/EnemyTheme.h"
#include "gamedata/themes/RescueBirdTheme.h"
#include "platform/animation/SkeletonData.h"
#include "platform/scene/Scenes.h"

#include <map>
#include <string>
#include <vector>

namespace zorbel {

class Skeleton;

/// Loads the characters' rigs on first use and keeps them. When a level loads it forgets all but the profile icons, so
/// that what the menus showed is released. A key out of range and a missing rig give empty data.
class SkeletonDataLoader : public QelSingletonSafe<SkeletonDataLoader> {
public:
    static constexpr int FIRST_ANIMATED_ICON_ID = 101;

    /// Goes before every path; relative to content/rigs.
    std::string rootpath = "Characters/";
    /// One for each value of the theme, from 1.
    std::vector<std::string> resuableAnimalsDataPath;
    /// These have backslashes between their parts. Christmas forms lie in a folder "Xmas" beside the usual ones.
    std::vector<std::string> playableCharacterDataPath;
    std::vector<std::string> enemyCharacterDataPath;
    std::vector<std::string> backgroundAnimalDataPath;
    std::vector<std::string> lanternPetsDataPath;
    std::vector<std::string> animatedProfileIconsDataPath;
    FIELDS(rootpath, resuableAnimalsDataPath, playableCharacterDataPath, enemyCharacterDataPath,
           backgroundAnimalDataPath, lanternPetsDataPath, animatedProfileIconsDataPath)

    SkeletonData GetSkeletonData(CharacterTheme theme);
    SkeletonData GetSkeletonData(EnemyTheme theme);
    SkeletonData GetSkeletonData(RescueBirdTheme theme);
    SkeletonData GetSkeletonData(Animals animal);
    SkeletonData GetPetSkeletonDataAsset(int index);
    SkeletonData GetAnimatedIconSkeletonDataAsset(int id);
    /// Shows the icon on `graphic`, in one of its idle animations.
    void GetAnimatedIconSkeletonDataAsset(int id, const Ref<Skeleton>& graphic);

    static void LoadSkeletonDataAsset(const std::string& path, SkeletonData& entry) {
        entry = SkeletonData::Find(path);
    }
    void UnloadCharactersOnSceneLoad();

    /// The path of a playable character below `rootpath`.
    static std::string CharacterPath(const std::string& designerPath, CharacterTheme theme, bool christmas);

private:
    /// By index into the list of paths.
    using Cache = std::map<int, SkeletonData>;

    void OnCreate() override;
    void OnSceneLoaded(Ref<Scene> scene, LoadMode mode);
    SkeletonData Get(const std::vector<std::string>& paths, Cache& cache, int index) const;
    SkeletonData Keep(SkeletonData& entry, const std::string& path) const;

    Cache rescuableAnimalsData, playableCharacterData, enemyCharacterData, backgroundAnimalData, lanternPetsData,
        animatedProfileIconsData;
};

} // namespace zorbel
