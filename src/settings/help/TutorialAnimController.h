#pragma once

#include "platform/scene/Component.h"

#include <string_view>

namespace zorbel {

class Animator;
class QelText;

/// Turns the aiming lesson to its second page, which shows how to take an aim back.
class TutorialAnimController : public Component {
public:
    Ref<Animator> animCtrl;
    Ref<QelText> headerTxt, descriptionTxt;
    FIELDS(animCtrl, headerTxt, descriptionTxt)

    static constexpr std::string_view AnimTutorialIndex = "Tutorial_Index";
    static constexpr std::string_view AnimPlayBool = "Play_Tutorial";
    static constexpr int CANCEL_AIM_INDEX = 10;

    void ChangedTutorial();
    ACTIONS(ChangedTutorial)

private:
    Routine TurnPage();
};

} // namespace zorbel
