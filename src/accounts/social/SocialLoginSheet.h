#pragma once

#include "platform/scene/Component.h"

#include <vector>

namespace zorbel {

class QelText;
class TextField;

/// Draws the social network's own login sheet over everything while the network asks, and hands it the player's
/// answer. The sheet is the network's, not the game's: it says plainly that the test account stays on this computer.
class SocialLoginSheet : public Component {
public:
    Ref<SceneObject> sheet;
    Ref<TextField> nameField;
    /// The buttons of the offered test names, each with its label.
    std::vector<Ref<SceneObject>> nameButtons;
    std::vector<Ref<QelText>> nameLabels;
    FIELDS(sheet, nameField, nameButtons, nameLabels)

    void Pick(int index);
    void LogIn();
    void Cancel();
    ACTIONS(Pick, LogIn, Cancel)

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    std::vector<std::string> offered;
};

} // namespace zorbel
