#pragma once

#include "foundation/QelSingleton.h"
#include "gamedata/themes/Animals.h"
#include "gamedata/themes/CharacterTheme.h"
#include "gamedata/themes/EnemyTheme.h"
#include "gamedata/themes/RescueBirdTheme.h"

#include <vector>

namespace zorbel {

class AnimalItem;
class BabyBirdThemeDisplayItem;
class CharacterThemeDisplayItem;
class DragonThemeDisplayItem;
class RandomCharacterThemeDisplay;

/// The gallery of live figures that the theme screens show: one display item for each character, enemy, bird and
/// animal, of which at most one is shown. It stays for the whole run, so whoever shows an item closes it again.
class CharactersUI : public QelSingletonSafe<CharactersUI> {
public:
    Ref<RandomCharacterThemeDisplay> randomChar;
    FIELDS(randomChar)

    /// Gathered from all the children when the gallery is made.
    std::vector<Ref<BabyBirdThemeDisplayItem>> myBabyBirds;
    std::vector<Ref<CharacterThemeDisplayItem>> mycharacters;
    std::vector<Ref<DragonThemeDisplayItem>> myDragons;
    std::vector<Ref<AnimalItem>> myAnimals;

    void CloseAll();
    void Show(RescueBirdTheme bird);
    /// `inThemeScreen` chooses the item's placement for the theme screen over that of the unlock view.
    void Show(CharacterTheme character, bool inThemeScreen);
    void Show(EnemyTheme enemy);
    void Show(Animals animal);

private:
    void OnCreate() override;

    template <class Item, class Theme>
    Ref<Item> Find(const std::vector<Ref<Item>>& items, Theme theme) const;
};

} // namespace zorbel
