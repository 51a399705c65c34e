/*
 * Starts scene loads and, for those by index, records the scene being left and the one asked for.
 */
#include "shell/QelSceneManager.h"

namespace zorbel {

COMPONENT(QelSceneManager);

SceneLoad QelSceneManager::LoadSceneAsync(int sceneBuildIndex) {
    // Read before the load starts, while the old scene is still the active one.
    PreSceneIndex = Scenes::Active()->index;
    CurrSceneIndex = sceneBuildIndex;
    return Scenes::Load(sceneBuildIndex);
}

SceneLoad QelSceneManager::LoadSceneAsyncAdditive(const std::string& sceneName) {
    return Scenes::Load(sceneName, LoadMode::Additive);
}

} // namespace zorbel
