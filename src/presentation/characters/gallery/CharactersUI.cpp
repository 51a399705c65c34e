/*
 * Switches the gallery to the one figure asked for. On creation it gathers four lists of display
 * items from its children and hides them; from then on each Show overload first closes everything
 * and then activates the item whose theme matches. The Random character is not looked up: its
 * display receives the whole character list instead. A theme without an item logs an error and
 * leaves the gallery empty.
 */
#include "presentation/characters/gallery/CharactersUI.h"

#include "foundation/QelLog.h"
#include "presentation/characters/AnimalItem.h"
#include "presentation/characters/gallery/BabyBirdThemeDisplayItem.h"
#include "presentation/characters/gallery/CharacterThemeDisplayItem.h"
#include "presentation/characters/gallery/DragonThemeDisplayItem.h"
#include "presentation/characters/gallery/RandomCharacterThemeDisplay.h"

namespace zorbel {

COMPONENT(CharactersUI);

void CharactersUI::OnCreate() {
    QelSingletonSafe::OnCreate();
    myBabyBirds = GetComponentsInChildren<BabyBirdThemeDisplayItem>(Search::All);
    mycharacters = GetComponentsInChildren<CharacterThemeDisplayItem>(Search::All);
    myDragons = GetComponentsInChildren<DragonThemeDisplayItem>(Search::All);
    myAnimals = GetComponentsInChildren<AnimalItem>(Search::All);
    // The lists must be filled by now, since CloseAll reaches the items through them.
    CloseAll();
}

void CharactersUI::CloseAll() {
    // Deactivating an active random display also runs its OnDisable, which hides the items it
    // holds.
    if (randomChar)
        randomChar->Owner().SetActive(false);
    const auto hide = [](const auto& items) {
        for (const auto& item : items)
            if (item)
                item->Owner().SetActive(false);
    };
    hide(myBabyBirds);
    hide(mycharacters);
    hide(myDragons);
    hide(myAnimals);
}

// The item type needs a member me that compares with the theme. Empty entries are skipped, and of
// two items with the same theme the first wins.
template <class Item, class Theme>
Ref<Item> CharactersUI::Find(const std::vector<Ref<Item>>& items, Theme theme) const {
    for (const auto& item : items)
        if (item && item->me == theme)
            return item;
    QelLog::Error("No char found: {}", EnumName(theme));
    return nullptr;
}

void CharactersUI::Show(RescueBirdTheme bird) {
    CloseAll();
    if (const auto item = Find(myBabyBirds, bird))
        item->Owner().SetActive(true);
}

void CharactersUI::Show(CharacterTheme character, bool inThemeScreen) {
    CloseAll();
    if (character == CharacterTheme::Random) {
        if (randomChar)
            randomChar->Refresh(mycharacters);
    } else if (const auto item = Find(mycharacters, character)) {
        item->Show(inThemeScreen);
    }
}

void CharactersUI::Show(EnemyTheme enemy) {
    CloseAll();
    if (const auto item = Find(myDragons, enemy))
        item->Owner().SetActive(true);
}

void CharactersUI::Show(Animals animal) {
    CloseAll();
    if (const auto item = Find(myAnimals, animal))
        item->Owner().SetActive(true);
}

} // namespace zorbel
