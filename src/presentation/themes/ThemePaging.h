#pragma once

#include "gamedata/themes/Animals.h"
#include "gamedata/themes/EnemyTheme.h"
#include "gamedata/themes/RescueBirdTheme.h"
#include "platform/scene/Component.h"

#include <optional>
#include <string>
#include <vector>

// Paging as the theme screen and the compact gallery both do it. Each keeps a tab, a position and an order of entries
// for every tab, and shows one entry at a time through its own `Set`.

namespace zorbel {

class QelText;

namespace ThemePaging {

/// The orders in which both screens page through the birds, the enemies and the animals. Not the bird that never comes,
/// and only the animals that still walk through levels.
inline const std::vector<RescueBirdTheme> BABY_BIRD_ORDER{
    RescueBirdTheme::FlyAway_Bird_Pink,  RescueBirdTheme::Attacking_Bird_First, RescueBirdTheme::FlyAway_Bird_Blue,
    RescueBirdTheme::FlyAway_Bird_Green, RescueBirdTheme::FlyAway_Bird_Yellow,  RescueBirdTheme::FlyAway_Bird_Purple,
    RescueBirdTheme::FlyAway_Bird_Red};
inline const std::vector<EnemyTheme> DRAGON_ORDER{EnemyTheme::Random,        EnemyTheme::Minion_First,
                                                  EnemyTheme::Minion_Second, EnemyTheme::Minion_Third,
                                                  EnemyTheme::MiniBoss,      EnemyTheme::Boss};
inline const std::vector<Animals> ANIMALS_ORDER{Animals::Bg_Creature_2, Animals::Bg_Creature_1, Animals::Bg_Creature_3,
                                                Animals::Bg_Creature_4};

/// A position moved by one either way, brought back into a list of `count`.
int Wrapped(int index, std::size_t count);

/// Wraps the screen's position into the order of its tab and shows that entry. False for a tab that has no order.
template <class Screen>
bool ShowCurrent(Screen& screen);

/// The labels and marks with which either screen shows an entry.
struct EntryMarks {
    Ref<QelText> name, lockDesc;
    Ref<SceneObject> lockObj, selectObj, selectedObj;
};

/// The lock badge, with "Level" and the level from which the entry comes when the unlock table has it.
void ShowLock(const EntryMarks& marks, std::optional<int> level);

/// A bird, an enemy or an animal: its name, its lock and, for an unlocked enemy, whether it is the chosen one. Its
/// figure is the gallery's.
void ShowGalleryEntry(const EntryMarks& marks, RescueBirdTheme bird);
void ShowGalleryEntry(const EntryMarks& marks, EnemyTheme enemy);
void ShowGalleryEntry(const EntryMarks& marks, Animals animal);

template <class Screen, class Item>
void ShowIn(Screen& screen, const std::vector<Item>& order) {
    screen.index = Wrapped(screen.index, order.size());
    if (!order.empty())
        screen.Set(order[screen.index]);
}

template <class Screen>
bool ShowCurrent(Screen& screen) {
    using Tab = typename Screen::TabType;
    switch (screen.selectedTab) {
    case Tab::CHARACTER: ShowIn(screen, screen.characterOrder); return true;
    case Tab::BABY_BIRD: ShowIn(screen, screen.babyBirdOrder); return true;
    case Tab::DRAGON: ShowIn(screen, screen.dragonOrder); return true;
    case Tab::ANIMALS: ShowIn(screen, screen.animalsOrder); return true;
    default: return false;
    }
}

} // namespace ThemePaging
} // namespace zorbel
