/*
 * Fills in one gallery entry for either screen: its name, its lock and its figure. `ShowCurrent`
 * wraps the position and calls the screen's `Set`, which comes back here with the screen's marks.
 * Marks are mostly only switched on, so the screen must hide the old ones first.
 */
#include "presentation/themes/ThemePaging.h"

#include "foundation/ui/text/QelText.h"
#include "gamedata/Extensions.h"
#include "gamedata/progress/UnlockManager.h"
#include "localization/TextStrings.h"
#include "presentation/characters/gallery/CharactersUI.h"
#include "presentation/themes/BubbleThemeManager.h"

namespace zorbel::ThemePaging {

namespace {

template <class Item>
void ShowNameAndLock(const EntryMarks& marks, Item item, const UnlockTable<Item>& table) {
    marks.name->Set(Extensions::GetName(item));
    if (!UnlockManager::IsUnlocked(item))
        ShowLock(marks, table.LevelOf(item));
}

template <class Item>
void ShowFigure(Item item) {
    // Without a gallery the entry still gets its name and lock, just no figure.
    if (CharactersUI::HasInstance())
        CharactersUI::Instance()->Show(item);
}

} // namespace

// With 7 entries, -1 becomes 6 and 7 becomes 0. Adding `n` first keeps the remainder from being
// negative for any index down to `-n`. An empty list gives 0 and avoids dividing by zero.
int Wrapped(int index, std::size_t count) {
    const int n = static_cast<int>(count);
    return n == 0 ? 0 : (index + n) % n;
}

void ShowLock(const EntryMarks& marks, std::optional<int> level) {
    marks.lockObj->SetActive(true);
    const std::string word = TextStrings::Get(TextId::ID_LEVEL);
    marks.lockDesc->Set(level ? word + " " + std::to_string(*level) : word);
}

void ShowGalleryEntry(const EntryMarks& marks, RescueBirdTheme bird) {
    ShowNameAndLock(marks, bird, UnlockManager::babyBirdThemeUnlockMap);
    ShowFigure(bird);
}

void ShowGalleryEntry(const EntryMarks& marks, EnemyTheme enemy) {
    ShowNameAndLock(marks, enemy, UnlockManager::dragonThemeUnlockMap);
    // A locked enemy gets neither mark and so offers no choice.
    if (UnlockManager::IsUnlocked(enemy)) {
        const bool chosen = enemy == BubbleThemeManager::Instance()->dragTheme;
        marks.selectedObj->SetActive(chosen);
        marks.selectObj->SetActive(!chosen);
    }
    ShowFigure(enemy);
}

void ShowGalleryEntry(const EntryMarks& marks, Animals animal) {
    ShowNameAndLock(marks, animal, UnlockManager::animalUnlockMap);
    ShowFigure(animal);
}

} // namespace zorbel::ThemePaging
