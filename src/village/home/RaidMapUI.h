#pragma once

#include "platform/scene/Component.h"

#include <string>

namespace zorbel {

class QelText;

/// The map's village page: the village itself once it is open, else a board that says when it opens.
class RaidMapUI : public Component {
public:
    Ref<SceneObject> panel, nameBoard, lockedUI;
    MaybeRef<SceneObject> enterBtn;
    Ref<QelText> playerName, unlockTxt;
    FIELDS(panel, nameBoard, lockedUI, enterBtn, playerName, unlockTxt)

    void Show();
    void Hide();
    void OnEnterBtnClick();
    ACTIONS(OnEnterBtnClick)
    static bool IsLocked();
    static std::string UnlockText();

private:
    void OnStart() override;
    void OnDestroy() override;
    void OnName(const std::string& name);
};

/// Opens the village scene.
class RaidButton : public Component {
public:
    void OnClick();
    ACTIONS(OnClick)
};

} // namespace zorbel
