/*
 * Rotates through the characters that a random pick can give, by handing them one by one to the
 * CharacterSelector. One Refresh fills that rotation from the enum; the other takes a gallery's
 * items and places them for the theme screen. Both restart at the first entry and activate the
 * object, after which QelUpdate calls Toggle whenever the interval has passed. Deactivation hides
 * the gallery items again.
 */
#include "presentation/characters/gallery/RandomCharacterThemeDisplay.h"

#include "gamedata/Extensions.h"
#include "gamedata/progress/UnlockManager.h"
#include "platform/core/Enum.h"
#include "platform/scene/Time.h"
#include "presentation/animation/SkeletonDataLoader.h"
#include "presentation/characters/gallery/CharacterThemeDisplayItem.h"
#include "presentation/themes/CharacterSelector.h"

namespace zorbel {

COMPONENT(RandomCharacterThemeDisplay);

namespace {

/// The premium character rotates only once bought: its level alone does not let a random pick give it.
bool CanBeDrawn(CharacterTheme character) {
    if (character == CharacterTheme::PlrCharacter_8)
        return UnlockManager::IsSpecialUnlocked(character);
    return UnlockManager::IsUnlocked(character);
}

} // namespace

void RandomCharacterThemeDisplay::Refresh() {
    displayCharacters.clear();
    for (const auto character : EnumValues<CharacterTheme>()) {
        if (character == CharacterTheme::None || character == CharacterTheme::Random || !CanBeDrawn(character))
            continue;
        displayCharacters.push_back(character);
        // Loaded now, so that no switch waits for its figure.
        SkeletonDataLoader::Instance()->GetSkeletonData(character);
    }
    // The first character is set at once, so it is there even when it is the only one and Toggle
    // never switches.
    if (!displayCharacters.empty() && CharacterSelector::HasInstance())
        CharacterSelector::Instance()->SetUnlockedCharacter(displayCharacters.front(), true);
    isFirst = true;
    // Lies further back than DELTA_SWITCH, so the next update switches without a wait: at game
    // time 0 the gap is 0 - (-3) = 3, more than 2.
    lastSwitch = -3;
    index = 0;
    Owner().SetActive(true);
}

void RandomCharacterThemeDisplay::Refresh(const std::vector<Ref<CharacterThemeDisplayItem>>& items) {
    displayItems.clear();
    for (const auto& item : items) {
        if (!item || !Extensions::IsSpecific(item->me) || !UnlockManager::IsUnlocked(item->me))
            continue;
        item->SetCharacterPositionAndScale(true);
        displayItems.push_back(item);
    }
    index = 0;
    isFirst = true;
    Owner().SetActive(true);
}

void RandomCharacterThemeDisplay::QelUpdate() {
    if (Time::Scaled() - lastSwitch > DELTA_SWITCH)
        Toggle();
}

void RandomCharacterThemeDisplay::Toggle() {
    // A rotation of none or one has nothing to switch to. This also keeps the modulo below from
    // dividing by zero.
    if (displayCharacters.size() < 2)
        return;
    lastSwitch = static_cast<float>(Time::Scaled());
    // The flag is true only for the first entry of the first round; when the rotation comes back
    // to index 0, isFirst is already false.
    if (CharacterSelector::HasInstance())
        CharacterSelector::Instance()->SetUnlockedCharacter(displayCharacters[index], isFirst && index == 0);
    // With three characters the index runs 0, 1, 2, 0.
    index = (index + 1) % static_cast<int>(displayCharacters.size());
    isFirst = false;
}

void RandomCharacterThemeDisplay::OnDisable() {
    QelUpdater::OnDisable();
    for (const auto& item : displayItems)
        if (item)
            item->Owner().SetActive(false);
}

} // namespace zorbel
