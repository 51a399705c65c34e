/*
 * Starts loading the menu scene as soon as the component starts, and copies the load's progress
 * into the image once a frame.
 */
#include "shell/startup/SceneLoader.h"

#include "platform/ui/Image.h"
#include "shell/QelSceneManager.h"

namespace zorbel {

COMPONENT(SceneLoader);

void SceneLoader::OnStart() {
    StartRoutine(Load());
}

Routine SceneLoader::Load() {
    if (progressImg)
        progressImg->fillAmount = 0;
    // The load starts even without an image; only the loop is skipped then.
    const SceneLoad load = QelSceneManager::LoadSceneAsync(LEVEL_INDEX);
    while (progressImg && !load.IsDone()) {
        progressImg->fillAmount = load.Progress();
        co_await NextFrame();
    }
}

} // namespace zorbel
