#include "presentation/themes/TabManager.h"

#include "foundation/QelLog.h"
#include "foundation/ui/text/QelText.h"
#include "gamedata/Extensions.h"
#include "gamedata/progress/UnlockManager.h"
#include "localization/TextStrings.h"
#include "platform/core/Log.h"
#include "platform/ui/Image.h"
#include "presentation/characters/CharactersUI.h"
#include "presentation/themes/BubbleThemeManager.h"
#include "presentation/themes/TabVisibilityItem.h"
#include "presentation/themes/ThemeUI.h"

namespace zorbel {

COMPONENT(TabManager);

namespace {

int Wrapped(int index, std::size_t count) {
    const int n = static_cast<int>(count);
    return n == 0 ? 0 : (index + n) % n;
}

Ref<CharactersUI> Gallery() {
    return CharactersUI::HasInstance() ? CharactersUI::Instance() : Ref<CharactersUI>();
}

} // namespace

void TabManager::TabClicked(TabType tab) {
    titleTxt->Set(GetName(tab));
    selectedTab = tab;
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
    Log::Error("Invalid tab: {}", EnumName(tab));
    return {};
}

void TabManager::Next() {
    ++index;
    Show();
}

void TabManager::Prev() {
    --index;
    Show();
}

void TabManager::Show() {
    for (const auto& hidden : {lockObj, selectedObj, selectObj})
        hidden->SetActive(false);
    lockedImg->Owner().SetActive(false);
    nameText->Set({});
    switch (selectedTab) {
    case TabType::CHARACTER:
        index = Wrapped(index, characterOrder.size());
        if (!characterOrder.empty())
            Set(characterOrder[index]);
        break;
    case TabType::BABY_BIRD:
        index = Wrapped(index, babyBirdOrder.size());
        if (!babyBirdOrder.empty())
            Set(babyBirdOrder[index]);
        break;
    case TabType::DRAGON:
        index = Wrapped(index, dragonOrder.size());
        if (!dragonOrder.empty())
            Set(dragonOrder[index]);
        break;
    case TabType::ANIMALS:
        index = Wrapped(index, animalsOrder.size());
        if (!animalsOrder.empty())
            Set(animalsOrder[index]);
        break;
    default:
        if (const auto gallery = Gallery())
            gallery->CloseAll();
        break;
    }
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
    if (gallery)
        gallery->CloseAll();
    lockedImg->sprite = GetSprite(character);
    lockedImg->Owner().SetActive(true);
    ShowLock(UnlockManager::characterThemeUnlockMap.LevelOf(character));
}

void TabManager::Set(RescueBirdTheme bird) {
    nameText->Set(Extensions::GetName(bird));
    if (!UnlockManager::IsUnlocked(bird))
        ShowLock(UnlockManager::babyBirdThemeUnlockMap.LevelOf(bird));
    if (const auto gallery = Gallery())
        gallery->Show(bird);
}

void TabManager::Set(EnemyTheme enemy) {
    nameText->Set(Extensions::GetName(enemy));
    if (!UnlockManager::IsUnlocked(enemy)) {
        ShowLock(UnlockManager::dragonThemeUnlockMap.LevelOf(enemy));
    } else {
        const bool chosen = enemy == BubbleThemeManager::Instance()->dragTheme;
        selectedObj->SetActive(chosen);
        selectObj->SetActive(!chosen);
    }
    if (const auto gallery = Gallery())
        gallery->Show(enemy);
}

void TabManager::Set(Animals animal) {
    nameText->Set(Extensions::GetName(animal));
    if (!UnlockManager::IsUnlocked(animal))
        ShowLock(UnlockManager::animalUnlockMap.LevelOf(animal));
    if (const auto gallery = Gallery())
        gallery->Show(animal);
}

void TabManager::ShowLock(std::optional<int> level) {
    lockObj->SetActive(true);
    const std::string word = TextStrings::Get(TextId::ID_LEVEL);
    lockDesc->Set(level ? word + " " + std::to_string(*level) : word);
}

Sprite TabManager::GetSprite(CharacterTheme character) const {
    switch (character) {
    case CharacterTheme::PlrCharacter_4: return characterLockedIcon.bear;
    case CharacterTheme::PlrCharacter_5: return characterLockedIcon.cat;
    case CharacterTheme::PlrCharacter_1: return characterLockedIcon.fox;
    case CharacterTheme::PlrCharacter_3: return characterLockedIcon.rabbit;
    case CharacterTheme::PlrCharacter_2: return characterLockedIcon.squirrel;
    case CharacterTheme::PlrCharacter_6: return characterLockedIcon.raccoon;
    default: Log::Error("TabManager: Unlock Character: {}", EnumName(character)); return characterLockedIcon.fox;
    }
}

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
