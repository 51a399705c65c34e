#pragma once

#include "foundation/QelSingleton.h"
#include "platform/scene/Scenes.h"

#include <string>

namespace zorbel {

/// The only way the game loads a scene. Most callers want `QelLoading`, which covers the screen meanwhile.
class QelSceneManager : public QelSingleton<QelSceneManager> {
public:
    /// The scene that was active when the last load began.
    static inline int PreSceneIndex = 0;
    /// The scene that was last asked for.
    static inline int CurrSceneIndex = 0;

    static SceneLoad LoadSceneAsync(int sceneBuildIndex);
    /// Records nothing.
    static SceneLoad LoadSceneAsyncAdditive(const std::string& sceneName);
};

} // namespace zorbel
