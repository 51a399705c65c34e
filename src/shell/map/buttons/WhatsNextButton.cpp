/*
 * Searches the levels beyond the player's highest unlocked one for the first that brings
 * something, and sets the icon, the level and the tap action from it. The search runs when the
 * button is enabled or `UpdateWhatsNext` is called. Placing the marker is a second step that reads
 * the `unlockedLevel` and `found` left by the search, so it has to come after. The same class
 * serves the floating marker and the fixed tab: `isFloatingButton` decides which object is
 * switched on and whether page changes matter.
 */
#include "shell/map/buttons/WhatsNextButton.h"

#include "foundation/QelLog.h"
#include "foundation/utility/QelRandom.h"
#include "gamedata/Extensions.h"
#include "gamedata/levels/GlobalData.h"
#include "gamedata/progress/UnlockManager.h"
#include "localization/TextStrings.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "shell/SpriteLoader.h"
#include "shell/map/LevelSelectController.h"
#include "shell/map/MapUI.h"
#include "shell/map/buttons/UnlockUI.h"
#include "shell/map/worlds/ComingSoonButton.h"
#include "shell/map/worlds/MapWorldManager.h"
#include "shell/map/worlds/SelectLevel.h"
#include "village/tourney/NewTourneyManager.h"

namespace zorbel {

COMPONENT(WhatsNextButton);

namespace {

constexpr QelPivot VIEW_PIVOT = QelPivot::None;

// The double boss is tested before the mini boss, so it wins on a level that satisfies both. Other
// levels get one of three minions at random, so a repeated search may pick a different one for the
// same level.
EnemyTheme EnemyOf(int level) {
    if (GlobalData::IsDragonDoubleBossLevel(level))
        return EnemyTheme::Boss;
    if (GlobalData::IsDragonMiniBossLevel(level))
        return EnemyTheme::MiniBoss;
    return QelRandom::pickRandom(EnemyTheme::Minion_First, EnemyTheme::Minion_Second, EnemyTheme::Minion_Third);
}

bool IsTourneyUnlocked() {
    return NewTourneyManager::Instance()->GetIsTourneyUnlocked();
}

} // namespace

void WhatsNextButton::OnCreate() {
    CancelAutoPlayButton::OnCreate();
    MapUI::OnScreenChange.Add(this, [this](MapUI::Screen screen) { OnPageChanged(screen == MapUI::Screen::MAP); });
}

void WhatsNextButton::OnPageChanged(bool levelMap) {
    if (isFloatingButton)
        return;
    // Faded rather than switched off, so that what it points at is not looked for again.
    if (const auto group = GetComponent<CanvasGroup>()) {
        group->alpha = levelMap ? 1.f : 0.f;
        group->interactable = group->blocksTouches = levelMap;
    }
}

void WhatsNextButton::OnEnable() {
    CancelAutoPlayButton::OnEnable();
    FindNextUnlock();
}

void WhatsNextButton::UpdateWhatsNext() {
    QelButtonInteractable::OnEnable();
    FindNextUnlock();
    SetWhatsNextPosition();
}

// The two kinds exclude each other: with the tourney open, true == true shows the floating one;
// while it is locked, false == false shows the fixed one. Without a tourney manager neither shows.
bool WhatsNextButton::IsShown() const {
    return NewTourneyManager::HasInstance() && IsTourneyUnlocked() == isFloatingButton;
}

void WhatsNextButton::FindNextUnlock() {
    const bool shown = IsShown();
    if (isFloatingButton && parentObj)
        parentObj->SetActive(shown);
    else
        Owner().SetActive(shown);
    onClickEvent = {};
    unlockedLevel.reset();
    found = false;
    // Begins one past the highest unlocked level, so with 10 unlocked, 11 is tried first.
    // `MAXLEVEL` itself is not tried: a search without result leaves `unlockedLevel` at MAXLEVEL -
    // 1, or empty if the loop never ran.
    for (int level = UnlockManager::MaxLevelUnlocked() + 1; level < LevelSelectController::MAXLEVEL; ++level) {
        unlockedLevel = level;
        if ((found = PointAt(level)))
            return;
    }
    QelLog::Info("all levels completed");
    if (isFloatingButton && parentObj)
        parentObj->SetActive(false);
    // Beyond the last unlock the tab shows what its dialog says: more is coming.
    icon->sprite = SpriteLoader::Instance()->others.comingSoon;
    onClickEvent = [] { ComingSoonButton::ShowComingSoonDialog(); };
}

// The first match wins, so a level that brings both a character and a boost shows the character.
// The tap actions capture the value found here and ask for the view only when tapped.
bool WhatsNextButton::PointAt(int level) {
    const auto sprites = SpriteLoader::Instance();
    const auto view = [] { return UnlockUI::Instance(); };
    if (const auto character = UnlockManager::ToUnlockCharacterTheme(level, false); Extensions::IsSpecific(character)) {
        icon->sprite = sprites->GetCharacterIcon(character);
        onClickEvent = [view, character] { view()->UnlockCharacterTheme(character, VIEW_PIVOT, true); };
    } else if (const auto dragon = UnlockManager::ToUnlockDragonTheme(level, false); Extensions::IsSpecific(dragon)) {
        icon->sprite = sprites->GetDragonIcon(dragon);
        onClickEvent = [view, dragon] { view()->UnlockDragonTheme(dragon, VIEW_PIVOT, true); };
    } else if (const auto animal = UnlockManager::ToUnlockAnimal(level, false); Extensions::IsSpecific(animal)) {
        icon->sprite = sprites->GetAnimalIcon(animal);
        onClickEvent = [view, animal] { view()->UnlockAnimal(animal, VIEW_PIVOT, true); };
    } else if (const auto boost = UnlockManager::ToUnlockBoost(level, false);
               Extensions::IsSpecific(boost) && !Extensions::IsNeverlandBoost(boost)) {
        icon->sprite = sprites->GetBoostIconSprite(boost);
        onClickEvent = [view, boost] { view()->UnlockBoost(boost, VIEW_PIVOT, true); };
    } else if (GlobalData::IsDragonLevel(level)) {
        // Picked once and captured, so the icon and the view show the same enemy even when it is a
        // random minion.
        const EnemyTheme enemy = EnemyOf(level);
        icon->sprite = sprites->GetDragonIcon(enemy);
        onClickEvent = [view, enemy, level] {
            view()->ShowDragonMeet(enemy, TextStrings::Get(TextId::ID_MEET_BOSS),
                                   TextStrings::GetFmt(TextId::ID_MEET_AT_LEVEL, level), VIEW_PIVOT, false);
        };
    } else {
        return false;
    }
    return true;
}

void WhatsNextButton::SetWhatsNextPosition() {
    if (!isFloatingButton || !parentObj || (NewTourneyManager::HasInstance() && !IsTourneyUnlocked()) ||
        !unlockedLevel || !MapWorldManager::HasInstance())
        return;
    // The map may have no button for that level; the marker then hides instead of staying at its
    // old place.
    if (const auto button = MapWorldManager::Instance()->GetLevelButton(*unlockedLevel)) {
        parentObj->SetPosition(button->Owner().Position());
        parentObj->SetActive(found);
    } else {
        parentObj->SetActive(false);
    }
}

void WhatsNextButton::OnClick() {
    QelLog::Info("{} -- - On click --- ", Owner().name);
    CancelAutoPlayButton::OnClick();
    if (onClickEvent)
        onClickEvent();
}

} // namespace zorbel
