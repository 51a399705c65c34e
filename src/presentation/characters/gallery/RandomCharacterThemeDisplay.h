#pragma once

#include "foundation/loop/QelUpdater.h"
#include "gamedata/themes/CharacterTheme.h"

#include <vector>

namespace zorbel {

class CharacterThemeDisplayItem;

/// The Random entry of the theme screens: it shows the characters that a random pick can give, one after another.
class RandomCharacterThemeDisplay : public QelUpdater {
public:
    static constexpr float DELTA_SWITCH = 2.0f;

    /// The rotation, and the gallery's items that go with it.
    std::vector<CharacterTheme> displayCharacters;
    std::vector<Ref<CharacterThemeDisplayItem>> displayItems;
    bool isFirst = true;
    /// Game time.
    float lastSwitch = -3;
    int index = 0;

    /// For the theme screen: the characters that can be drawn, shown on its figure.
    void Refresh();
    /// For a gallery: its unlocked characters, placed for the theme screen.
    void Refresh(const std::vector<Ref<CharacterThemeDisplayItem>>& items);
    void Toggle();

protected:
    void QelUpdate() override;
    void OnDisable() override;
};

} // namespace zorbel
