#pragma once

#include "foundation/QelSingleton.h"

#include <map>
#include <optional>
#include <vector>

namespace zorbel {

/// Shows the background creatures and their paths in the level scene only, and remembers the levels on which the flying
/// bird has been hit.
class GameSceneLoader : public QelSingletonScene<GameSceneLoader> {
public:
    static constexpr const char* PP_BIRD_HIT_KEY = "LevelBirdHitKey";

    std::vector<Ref<SceneObject>> birds, animals, flyPath, walkPath;
    /// Active only on the map, and only in a game scene.
    std::vector<Ref<SceneObject>> mapLoaders, gameLoaders;
    FIELDS(birds, animals, flyPath, walkPath, mapLoaders, gameLoaders)

    bool IsBirdHit(int levelNum) const;
    /// Whether it has been hit on the current level.
    bool BirdHit() const;
    /// Records a hit.
    void BirdHit(int levelNum);

private:
    void OnStart() override;
    void OnDestroy() override;

    void SaveBirdHit() const;
    void ReadBirdHit();
    void OnSceneLoaded();
    void SetPosition();
    void SetActive(bool val);
    static void SetActive(const std::vector<Ref<SceneObject>>& objects, bool val);

    std::map<int, bool> birdHit;
    std::optional<int> tween;
};

} // namespace zorbel
