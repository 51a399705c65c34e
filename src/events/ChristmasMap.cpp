/*
 * Shows the map's Christmas extras, or puts them away outside the season. `ChristmasSpecial` asks
 * for the season once, in `OnCreate`, and `initialize` carries the answer to `OnStart` and
 * `OnEnable`. While enabled it listens for theme changes, which redress the character, and for
 * screen changes, which show or hide the gifts.
 */
#include "events/ChristmasMap.h"

#include "events/SeasonalPackManager.h"
#include "foundation/ui/buttons/QelButtonInteractable.h"
#include "gamedata/Extensions.h"
#include "platform/animation/Skeleton.h"
#include "platform/core/Random.h"
#include "presentation/animation/SkeletonDataLoader.h"
#include "presentation/characters/CharacterItem.h"
#include "presentation/themes/BubbleThemeManager.h"
#include "store/billing/BillingManager.h"
#include "store/screens/BuyDialog.h"

namespace zorbel {

COMPONENT(ChristmasTime);
COMPONENT(ChristmasSpecial);

void ChristmasTime::OnStart() {
    if (SeasonalPackManager::Instance()->IsChristmas())
        snowEffects->SetActive(true);
    else
        Destroy(&Owner());
}

void ChristmasSpecial::OnCreate() {
    if (!SeasonalPackManager::Instance()->IsChristmas()) {
        Owner().SetActive(false);
        return;
    }
    initialize = true;
}

void ChristmasSpecial::OnStart() {
    if (!initialize)
        return;
    // Each gift button's click is joined to `BtnEvent_Gift` by its template.
    UpdateCharacterSkeleton();
}

void ChristmasSpecial::OnEnable() {
    if (!initialize)
        return;
    // Removing first keeps a repeated enable from subscribing twice.
    BubbleThemeManager::ThemeChanged.Remove(this, &ChristmasSpecial::UpdateCharacterSkeleton);
    BubbleThemeManager::ThemeChanged.Add(this, &ChristmasSpecial::UpdateCharacterSkeleton);
    MapUI::OnScreenChange.Remove(this, &ChristmasSpecial::ToggleGiftBox);
    MapUI::OnScreenChange.Add(this, &ChristmasSpecial::ToggleGiftBox);
    // The screen may have changed while this was disabled, so the gifts are brought up to date at
    // once.
    if (MapUI::HasInstance())
        ToggleGiftBox(MapUI::Instance()->CurrentScreen);
}

// Undoes the subscriptions of `OnEnable`, so that neither event reaches a disabled component.
void ChristmasSpecial::OnDisable() {
    BubbleThemeManager::ThemeChanged.Remove(this, &ChristmasSpecial::UpdateCharacterSkeleton);
    MapUI::OnScreenChange.Remove(this, &ChristmasSpecial::ToggleGiftBox);
}

void ChristmasSpecial::ToggleGiftBox(MapUI::Screen screen) {
    for (const auto& gift : giftButtons)
        gift->Owner().SetActive(screen == MapUI::Screen::MAP);
}

void ChristmasSpecial::BtnEvent_Gift() {
    if (MapUI::HasInstance() && MapUI::Instance()->IsMapUIActive())
        BuyDialog::BuyItem(BillingManager::Ids::CHRISTMAS_PACK, {}, {}, false, "MapAdPopup");
}

void ChristmasSpecial::UpdateCharacterSkeleton() {
    if (!skeletonAnimation)
        return;
    const CharacterTheme character = BubbleThemeManager::Instance()->charTheme;
    const auto costumes = Extensions::GetCostumeNames(character);
    // A character without costumes leaves the skin as it was.
    if (!costumes.empty())
        skeletonAnimation->skin = costumes.front();
    // The surprise character wears one of the seven for the season.
    const CharacterTheme shown =
        character == CharacterTheme::Random ? static_cast<CharacterTheme>(Random::Range(1, 8)) : character;
    skeletonAnimation->SetData(SkeletonDataLoader::Instance()->GetSkeletonData(shown));
    // Ends a `Cheer` that is still waiting, which would otherwise play the former character's
    // animation on the new skeleton.
    StopAllRoutines();
    StartRoutine(Cheer(CharacterItem::GetWinAnim(character)));
}

// The name is taken by value because the routine needs it after its waits, when a reference to a
// caller's temporary would dangle.
Routine ChristmasSpecial::Cheer(std::string animation) {
    constexpr float RETRY_SECONDS = 1;
    // The skeleton's state may not exist yet when the routine starts, so this looks again each
    // second until it does.
    while (!skeletonAnimation->HasState())
        co_await Seconds(RETRY_SECONDS);
    skeletonAnimation->SetAnimation(animation, true);
}

} // namespace zorbel
