/*
 * Pages through the cast for the compact gallery. A tab click or a step changes `selectedTab` or
 * `index` and calls `Show`, which clears the last entry and lets `ThemePaging::ShowCurrent` wrap
 * the index and call back the `Set` that matches the tab. Characters are handled here, while
 * birds, enemies and animals go on to `ThemePaging`.
 */
#include "presentation/themes/TabManager.h"

#include "foundation/QelLog.h"
#include "foundation/ui/text/QelText.h"
#include "gamedata/Extensions.h"
#include "gamedata/progress/UnlockManager.h"
#include "localization/TextStrings.h"
#include "platform/ui/Image.h"
#include "presentation/characters/gallery/CharactersUI.h"
#include "presentation/themes/BubbleThemeManager.h"
#include "presentation/themes/TabVisibilityItem.h"
#include "presentation/themes/ThemePaging.h"
#include "presentation/themes/ThemeUI.h"

namespace zorbel {

COMPONENT(TabManager);

namespace {

// Gives an empty reference when no gallery exists, so callers test the result before using it.
Ref<CharactersUI> Gallery() {
    return CharactersUI::HasInstance() ? CharactersUI::Instance() : Ref<CharactersUI>();
}

} // namespace

void TabManager::TabClicked(TabType tab) {
    titleTxt->Set(GetName(tab));
    selectedTab = tab;
    // The index has to be reset before `Show`, or the new tab would open at the old tab's
    // position.
    index = 0;
    Show();
    if (tabItems.empty())
        tabItems = GetComponentsInChildren<TabVisibilityItem>(Search::All);
    for (const auto& item : tabItems)
        item->TabValueChanged(tab);
}

std::string TabManager::GetName(TabType tab) {
    // The same titles as the theme screen's tabs.
    // Both screens declare their tabs in the same order.
    if (auto title = ThemeUI::TabTitle(static_cast<ThemeUI::TabType>(tab)))
        return *title;
    QelLog::Error("Invalid tab: {}", EnumName(tab));
    return {};
}

// The index may step outside the order here, since `Show` wraps it before an entry is read.
void TabManager::Next() {
    ++index;
    Show();
}

void TabManager::Prev() {
    --index;
    Show();
}

// Marks are cleared first because the `Set` overloads mostly switch things on. With no tab
// selected, `ShowCurrent` returns false and the gallery's figure is closed as well.
void TabManager::Show() {
    for (const auto& hidden : {lockObj, selectedObj, selectObj})
        hidden->SetActive(false);
    lockedImg->Owner().SetActive(false);
    nameText->Set({});
    if (ThemePaging::ShowCurrent(*this))
        return;
    if (const auto gallery = Gallery())
        gallery->CloseAll();
}

void TabManager::Set(CharacterTheme character) {
    nameText->Set(Extensions::GetName(character));
    const auto gallery = Gallery();
    if (UnlockManager::IsUnlocked(character)) {
        lockedImg->Owner().SetActive(false);
        selectObj->SetActive(true);
        if (gallery)
            gallery->Show(character, false);
        return;
    }
    // A locked character has no figure, only its silhouette, so the figure of the previous entry
    // must go.
    if (gallery)
        gallery->CloseAll();
    lockedImg->sprite = GetSprite(character);
    lockedImg->Owner().SetActive(true);
    ThemePaging::ShowLock(Marks(), UnlockManager::characterThemeUnlockMap.LevelOf(character));
}

void TabManager::Set(RescueBirdTheme bird) {
    ThemePaging::ShowGalleryEntry(Marks(), bird);
}

void TabManager::Set(EnemyTheme enemy) {
    ThemePaging::ShowGalleryEntry(Marks(), enemy);
}

void TabManager::Set(Animals animal) {
    ThemePaging::ShowGalleryEntry(Marks(), animal);
}

ThemePaging::EntryMarks TabManager::Marks() const {
    return {nameText, lockDesc, lockObj, selectObj, selectedObj};
}

Sprite TabManager::GetSprite(CharacterTheme character) const {
    switch (character) {
    case CharacterTheme::PlrCharacter_4: return characterLockedIcon.bear;
    case CharacterTheme::PlrCharacter_5: return characterLockedIcon.cat;
    case CharacterTheme::PlrCharacter_1: return characterLockedIcon.fox;
    case CharacterTheme::PlrCharacter_3: return characterLockedIcon.rabbit;
    case CharacterTheme::PlrCharacter_2: return characterLockedIcon.squirrel;
    case CharacterTheme::PlrCharacter_6: return characterLockedIcon.raccoon;
    default: QelLog::Error("TabManager: Unlock Character: {}", EnumName(character)); return characterLockedIcon.fox;
    }
}

// `index` was wrapped by the last `Show`, so `at` finds the entry on display. Birds and animals
// cannot be chosen and end in the error log.
void TabManager::SelectClicked() {
    switch (selectedTab) {
    case TabType::DRAGON: BubbleThemeManager::Instance()->SetTheme(dragonOrder.at(index)); break;
    case TabType::CHARACTER: BubbleThemeManager::Instance()->SetTheme(characterOrder.at(index)); break;
    default: QelLog::Error("Unknown tab: {} pressing select button", EnumName(selectedTab));
    }
    Show();
}

void TabManager::Close() {
    if (const auto gallery = Gallery())
        gallery->CloseAll();
}

} // namespace zorbel
