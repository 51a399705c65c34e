#pragma once

#include "platform/scene/Component.h"

#include <string>

namespace zorbel {

class PlaneTweener;
class QelText;

/// A message of the tourney, such as the invitation to play a level to join, with a button back to the map.
class TourneyMsgPopUp : public Component {
public:
    Ref<QelText> msgText;
    Ref<PlaneTweener> myTweener;
    FIELDS(msgText, myTweener)

    void Show(const std::string& text);
    void OnPlayBtnClick();
    void DestroyPopUp();
    ACTIONS(OnPlayBtnClick, DestroyPopUp)

private:
    bool closing = false;
};

/// The tourney needs the internet: its close goes back to the map.
class TourneyNoNetworkPopUp : public Component {
public:
    Ref<PlaneTweener> tweener;
    FIELDS(tweener)

    void Show();
    void Close();
    ACTIONS(Close)

private:
    bool closing = false;
};

/// The first sight of the tourney, when it opens at level 40.
class TourneyWelcomPopupView : public Component {
public:
    Ref<PlaneTweener> PopupContent;
    FIELDS(PopupContent)

    void Show();
    void OnEnterClick();
    /// The close button: the invitation is put off, and the map comes back in place of the tourney's empty page.
    void Close();
    void Hide();
    ACTIONS(OnEnterClick, Close, Hide)

private:
    bool closing = false;
};

} // namespace zorbel
