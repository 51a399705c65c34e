/*
 * Switches a list of objects on or off as scenes open. OnCreate keeps the owner across loads, so
 * its one listener hears each later load, compares the scene's index with the number of myLevel
 * and passes the result to Show.
 */
#include "shell/QelSceneActivator.h"

#include "foundation/Constants.h"
#include "foundation/QelLog.h"
#include "foundation/utility/QelExtensions.h"
#include "platform/scene/Scenes.h"

namespace zorbel {

COMPONENT(QelSceneActivator);

void QelSceneActivator::OnCreate() {
    if (content.empty())
        QelLog::Error("{} : Please initialized content ", Owner().name);
    KeepAcrossLoads(Owner());
    // A map world that is streamed in has no number, and does not change which scene is open.
    Scenes::loaded.Add(this, [this](Ref<Scene> scene, LoadMode mode) {
        // The test for a negative index keeps a scene without a number from matching the -1 that
        // GetLevelNum gives for an unknown level.
        if (mode == LoadMode::Single)
            Show(scene->index >= 0 && scene->index == GetLevelNum(myLevel));
    });
    // The objects stay hidden until a single-mode load of the matching scene is reported.
    Show(false);
}

void QelSceneActivator::Show(bool visible) {
    for (const auto& object : content)
        QelExtensions::SafeSetActive(object, visible);
}

int QelSceneActivator::GetLevelNum(LevelEnum level) {
    switch (level) {
    case LevelEnum::MENU: return Constants::Levels::MENU;
    case LevelEnum::MAP: return Constants::Levels::MAP;
    case LevelEnum::GAME: return Constants::Levels::GAME;
    }
    return -1;
}

} // namespace zorbel
