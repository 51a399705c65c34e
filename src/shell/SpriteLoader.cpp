/*
 * Maps ids and enum values to the sprites held in this component's fields. The lookups change
 * nothing, and they differ in how they treat a value they do not know: some log an error and
 * return an empty sprite, some return an empty sprite silently, and some fall back to a default
 * picture. A new enum value therefore needs its own case in the matching method, or it ends in
 * that method's fallback.
 */
#include "shell/SpriteLoader.h"

#include "foundation/QelLog.h"
#include "gamedata/progress/UnlockManager.h"

#include <algorithm>

namespace zorbel {
namespace {

/// Null for a value that is no character.
const Sprite* IconOf(const SpriteLoader::CharacterIcons& icons, CharacterTheme character) {
    // The result points into the set passed in, so one switch serves both the normal and the
    // crying icons. The callers copy the sprite out at once.
    switch (character) {
    case CharacterTheme::PlrCharacter_1: return &icons.ply_Character_1;
    case CharacterTheme::PlrCharacter_2: return &icons.ply_Character_2;
    case CharacterTheme::PlrCharacter_3: return &icons.ply_Character_3;
    case CharacterTheme::PlrCharacter_4: return &icons.ply_Character_4;
    case CharacterTheme::PlrCharacter_5: return &icons.ply_Character_5;
    case CharacterTheme::PlrCharacter_6: return &icons.ply_Character_6;
    case CharacterTheme::PlrCharacter_7: return &icons.ply_Character_7;
    case CharacterTheme::PlrCharacter_8: return &icons.ply_Character_8;
    default: return nullptr;
    }
}

} // namespace

COMPONENT(SpriteLoader);

const SpriteLoader::PlayerAvtaar& SpriteLoader::GetAvtarFromId(int id) const {
    // An unknown id gives the first entry, so the list must hold at least one. The result refers
    // to the entry in the list itself and is good only as long as that entry stays in place.
    const auto found = std::ranges::find(PlayerProfileAvtaars, id, &PlayerAvtaar::Id);
    return found != PlayerProfileAvtaars.end() ? *found : PlayerProfileAvtaars.at(0);
}

Sprite SpriteLoader::GetAvtaar(const std::string& id) const {
    // The position in this array is the id, so the order matters. Pointers spare copying twelve
    // sprites to return one.
    const Sprite* const all[] = {&avtaar.Character0, &avtaar.Character1, &avtaar.Character2,  &avtaar.Character3,
                                 &avtaar.Character4, &avtaar.Character5, &avtaar.Character6,  &avtaar.Character7,
                                 &avtaar.Character8, &avtaar.Character9, &avtaar.Character10, &avtaar.Character11};
    // The id is compared as text and never parsed, so odd input cannot fail: "7" gives Character7,
    // while "07", "12" or a word falls through to Character0.
    for (std::size_t i = 0; i < std::size(all); ++i)
        if (id == std::to_string(i))
            return *all[i];
    return avtaar.Character0;
}

Sprite SpriteLoader::GetCharacterIcon(CharacterTheme character) const {
    if (const Sprite* icon = IconOf(characterIcon, character))
        return *icon;
    QelLog::Error("GetCharacterIcon: Invalid character: {}", EnumName(character));
    return {};
}

Sprite SpriteLoader::GetCharacterCryingIcon(CharacterTheme character) const {
    // Characters 7 and 8 take their normal icon here, so their fields in characterCryingIcon are
    // not read by this method.
    const bool neverCries = character == CharacterTheme::PlrCharacter_7 || character == CharacterTheme::PlrCharacter_8;
    if (const Sprite* icon = IconOf(neverCries ? characterIcon : characterCryingIcon, character))
        return *icon;
    QelLog::Error("GetCharacterCryingIcon: Invalid character: {}", EnumName(character));
    return {};
}

Sprite SpriteLoader::GetBubbleSprite(BubbleType bubble) const {
    switch (bubble) {
    case BubbleType::THUNDERBALL: return bubbleSprites.thunderBall;
    case BubbleType::BLACK_STONE: return bubbleSprites.blackStone;
    case BubbleType::FROST_BUBBLE: return bubbleSprites.frostBubble;
    case BubbleType::STAR_BUBBLE: return bubbleSprites.starBubble;
    case BubbleType::SKELETON_BUBBLE: return bubbleSprites.skeletonBubble;
    case BubbleType::STONE_BUBBLE: return bubbleSprites.stoneBubble;
    case BubbleType::MUSHROOM: return bubbleSprites.mushroom;
    case BubbleType::SMILEY_BUBBLE: return bubbleSprites.smileyBubble;
    case BubbleType::ROTOR_BUBBLE: return bubbleSprites.rotorBubble;
    case BubbleType::ROCKET_BUBBLE: return bubbleSprites.rocketBubble;
    case BubbleType::METEOR_BUBBLE: return bubbleSprites.meteorBubble;
    // A bubble type without a case is logged, and the caller gets an empty sprite.
    default: QelLog::Error("Unknown bubble type: {}", EnumName(bubble)); return {};
    }
}

Sprite SpriteLoader::GetBoostIconSprite(BoostType boostType) const {
    // Some fields go by another name than their boost: Magic uses color, and DoubleCollectiable
    // uses doublekeys.
    switch (boostType) {
    case BoostType::Arrow: return boostIcon.arrow;
    case BoostType::DoubleScore: return boostIcon.doubleScore;
    case BoostType::ThreeBubbles: return boostIcon.threebubble;
    case BoostType::PlusBalls: return boostIcon.pluballs;
    case BoostType::Splash: return boostIcon.splash;
    case BoostType::ThunderBubble: return boostIcon.thunderBubble;
    case BoostType::Bomb: return boostIcon.bomb;
    case BoostType::Magic: return boostIcon.color;
    case BoostType::PeekUp: return boostIcon.peek;
    case BoostType::Fireball: return boostIcon.fireball;
    case BoostType::Snake: return boostIcon.snake;
    case BoostType::Freeze: return boostIcon.freeze;
    case BoostType::Parachute: return boostIcon.parachute;
    case BoostType::SuperBomb: return boostIcon.superbomb;
    case BoostType::Sheild: return boostIcon.sheild;
    case BoostType::DoubleCollectiable: return boostIcon.doublekeys;
    // Unlike the bubble lookup, this one logs nothing, so an empty sprite is the only sign of a
    // boost without an icon. The animal and dragon lookups do the same.
    default: return {};
    }
}

Sprite SpriteLoader::GetAnimalIcon(Animals animal) const {
    switch (animal) {
    case Animals::Bg_Creature_1: return animalIcon.creature_1;
    case Animals::Bg_Creature_2: return animalIcon.creature_2;
    case Animals::Bg_Creature_3: return animalIcon.creature_3;
    case Animals::Bg_Creature_4: return animalIcon.creature_4;
    default: return {};
    }
}

Sprite SpriteLoader::GetDragonIcon(EnemyTheme enemy) const {
    switch (enemy) {
    case EnemyTheme::Minion_First: return dragonIcon.minionFirst;
    case EnemyTheme::Minion_Second: return dragonIcon.minionSecond;
    case EnemyTheme::Minion_Third: return dragonIcon.minionThird;
    case EnemyTheme::MiniBoss: return dragonIcon.miniBoss;
    case EnemyTheme::Boss: return dragonIcon.boss;
    default: return {};
    }
}

Sprite SpriteLoader::GetQuestGiftIcon(GiftType gift) const {
    switch (gift) {
    case GiftType::GEMS: return questBoostIcon.goldGems;
    case GiftType::LIFE: return questBoostIcon.life;
    case GiftType::BOMB: return questBoostIcon.bomb;
    case GiftType::COLORFUL: return questBoostIcon.color;
    case GiftType::ARROW: return questBoostIcon.arrow;
    case GiftType::FIREBALL: return questBoostIcon.fireball;
    case GiftType::SNAKE: return questBoostIcon.snake;
    default:
        QelLog::Error("GiftManager.GetQuestGiftIcon: Unknown gift Icon : {}", EnumName(gift));
        // An unknown gift still gets a visible picture, the locked icon, besides the log entry.
        return questBoostIcon.locked;
    }
}

Sprite SpriteLoader::GetLevelUpIcon() const {
    // Snake is asked first because it wins when both boosts are unlocked. Snake gives entry 2,
    // Fireball alone entry 1 and neither entry 0, so levelUp needs three entries in that order.
    if (UnlockManager::IsUnlocked(BoostType::Snake))
        return itemSprites.levelUp.at(2);
    return itemSprites.levelUp.at(UnlockManager::IsUnlocked(BoostType::Fireball) ? 1 : 0);
}

} // namespace zorbel
