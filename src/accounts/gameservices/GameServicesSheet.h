#pragma once

#include "platform/scene/Component.h"
#include "platform/services/GameServices.h"

#include <optional>
#include <string>

namespace zorbel {

class QelText;

/// Draws the game services' own screens over everything while they are open: the sign-in, the achievements, one
/// leaderboard and all of them. They are the service's, not the game's: plain, and saying that this is a local test
/// service from which nothing leaves the machine.
class GameServicesSheet : public Component {
public:
    Ref<SceneObject> sheet;
    Ref<SceneObject> signIn;
    Ref<QelText> playerName;
    Ref<SceneObject> list;
    Ref<QelText> title;
    Ref<SceneObject> content;
    /// A row of the list, copied for each entry.
    Ref<SceneObject> row;
    FIELDS(sheet, signIn, playerName, list, title, content, row)

    void SignIn();
    void Cancel();
    void Close();
    ACTIONS(SignIn, Cancel, Close)

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void Present(const std::optional<GameServices::Sheet>& shown);
    void Fill(const GameServices::Sheet& shown);
    /// A row of the list; what is won, an achievement or a place on a board, stands out.
    Ref<SceneObject> AddRow(const std::string& name, const std::string& detail, const std::string& state,
                            bool won = false);
};

} // namespace zorbel
