#pragma once

#include "platform/scene/Component.h"

#include <vector>

namespace zorbel {

/// Stays for the whole run, and shows its objects only while one given scene is open.
class QelSceneActivator : public Component {
public:
    MEMBER_ENUM(LevelEnum, MENU, MAP, GAME);

    LevelEnum myLevel = LevelEnum::MENU;
    std::vector<MaybeRef<SceneObject>> content;
    FIELDS(myLevel, content)

    void Show(bool visible);
    /// The scene's number, or -1.
    static int GetLevelNum(LevelEnum level);

private:
    void OnCreate() override;
};

} // namespace zorbel
