#pragma once

#include "platform/scene/Component.h"

#include <vector>

namespace zorbel {

class QelText;
class TextField;

/// Draws the social network's own sheet over everything while the network asks, a login or a post, and hands it the
/// player's answer. The sheet is the network's, not the game's: it says plainly that nothing leaves this computer.
class SocialLoginSheet : public Component {
public:
    Ref<SceneObject> sheet;
    /// The parts of a login and of a post, one shown at a time.
    Ref<SceneObject> loginPart, postPart;
    Ref<QelText> postText;
    Ref<TextField> nameField;
    /// The buttons of the offered test names, each with its label.
    std::vector<Ref<SceneObject>> nameButtons;
    std::vector<Ref<QelText>> nameLabels;
    FIELDS(sheet, loginPart, postPart, postText, nameField, nameButtons, nameLabels)

    void Pick(int index);
    void LogIn();
    void Post();
    void Cancel();
    ACTIONS(Pick, LogIn, Post, Cancel)

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void ShowLogin(const std::vector<std::string>& names);

    std::vector<std::string> offered;
};

} // namespace zorbel
