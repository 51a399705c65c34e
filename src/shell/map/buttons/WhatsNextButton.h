#pragma once

#include "shell/map/buttons/CancelAutoPlayButton.h"

#include <optional>

namespace zorbel {

class Image;

/// Shows what the player unlocks next, and at which level: a character, a dragon, an animal, a boost or a boss to
/// meet. A floating one hovers over that level on the map once the tourney is open; until then a fixed one stands in
/// the tourney's place. A tap presents the thing to come.
class WhatsNextButton : public CancelAutoPlayButton {
public:
    bool isFloatingButton = true;
    Ref<Image> icon;
    /// The floating marker, which goes to the level.
    MaybeRef<SceneObject> parentObj;
    FIELDS(isFloatingButton, icon, parentObj)

    /// The level of the next unlock, or the last level searched.
    std::optional<int> unlockedLevel;
    /// What a tap opens.
    Action onClickEvent;

    /// Looks for the next unlock again, and places the marker.
    void UpdateWhatsNext();
    void SetWhatsNextPosition();
    void OnClick() override;

private:
    void OnCreate() override;
    void OnEnable() override;
    /// The one on the tourney's tab stands over the tab bar of every page, and shows only with the level map; its
    /// object has a canvas group for that.
    void OnPageChanged(bool levelMap);
    void FindNextUnlock();
    /// Whether the level brings something, which is then shown.
    bool PointAt(int level);
    bool IsShown() const;

    /// A level below the end of the map brings something.
    bool found = false;
};

} // namespace zorbel
