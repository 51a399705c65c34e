/*
 * Holds in one singleton the pictures that other code has to choose while it runs. The data is a
 * tree: the class names its groups in its `FIELDS`, and a group names its sprites in its own.
 * Callers take one of two paths. They read a member straight from a public group when they know
 * which picture they want, or pass an enum value or an id to a `Get` method when the choice
 * depends on data. The lookups are const, so they leave the tables as they were loaded, and they
 * have nothing useful to answer before that load.
 */
#pragma once

#include "foundation/QelSingleton.h"
#include "gamedata/inventory/BoostType.h"
#include "gamedata/inventory/GiftType.h"
#include "gamedata/progress/BubbleType.h"
#include "gamedata/themes/Animals.h"
#include "gamedata/themes/CharacterTheme.h"
#include "gamedata/themes/EnemyTheme.h"
#include "platform/animation/Animator.h"
#include "platform/render/Sprite.h"

#include <string>
#include <vector>

namespace zorbel {

// Declared without its list of values, which is enough for `GameView` to hold one by value: a
// scoped enum has `int` beneath it unless told otherwise. The full definition must therefore keep
// `int` as its underlying type.
enum class LevelButtonTheme;

/// The sprites that code picks by role, value or id. The tables of the templates in `Sprites/` fill it.
class SpriteLoader : public QelSingletonSafe<SpriteLoader> {
public:
    // Spellings belong to the group and not to the boost: `pluballs` here is `plusballs` in
    // `QuestBoostIconSprites`, and `thunderBubble` is `thunderbubble` in `NoStrokeIconSprites`.
    // Code moved from one group to another has to change the name with it.
    struct BoostIconSprites {
        Sprite arrow, color, bomb, peek, threebubble, doubleScore, pluballs, snake, fireball, splash, thunderBubble,
            freeze, superbomb, parachute, sheild, doublekeys;
        // The macro sees just the names it is given, so a sprite added to the declaration above
        // has to be added here as well. The same holds for the other groups.
        FIELDS(arrow, color, bomb, peek, threebubble, doubleScore, pluballs, snake, fireball, splash, thunderBubble,
               freeze, superbomb, parachute, sheild, doublekeys)
    };
    // The sixteen names of `BoostIconSprites` in the same order, with `locked` put in front. A new
    // boost that needs both an icon and a button goes into both structs and both of their
    // `FIELDS`.
    struct BoostButtonSprites {
        Sprite locked, arrow, color, bomb, peek, threebubble, doubleScore, pluballs, snake, fireball, splash,
            thunderBubble, freeze, superbomb, parachute, sheild, doublekeys;
        FIELDS(locked, arrow, color, bomb, peek, threebubble, doubleScore, pluballs, snake, fireball, splash,
               thunderBubble, freeze, superbomb, parachute, sheild, doublekeys)
    };
    struct GemSprites {
        Sprite goldIcon, goldSmall, goldMedium, goldLarge, goldExtraLarge, goldExtraExtraLarge;
        FIELDS(goldIcon, goldSmall, goldMedium, goldLarge, goldExtraLarge, goldExtraExtraLarge)
    };
    struct PackSprites {
        Sprite welcome, premium, independence, christmas;
        FIELDS(welcome, premium, independence, christmas)
    };
    // Mixes single sprites with a list. The order of `levelUp` carries meaning, since its entries
    // have no names: index 0 is the gift at first, 1 the one with the fireball and 2 the one with
    // the snake.
    struct ItemSprites {
        Sprite life, Exclamation;
        /// The level-up gift at first, with the fireball unlocked, and with the snake.
        std::vector<Sprite> levelUp;
        FIELDS(life, Exclamation, levelUp)
    };
    struct Frames {
        Sprite defaultFrame, invitableFrame;
        FIELDS(defaultFrame, invitableFrame)
    };
    struct BubbleHelpSprites {
        Sprite thunderBall, blackStone, frostBubble, starBubble, skeletonBubble, stoneBubble, mushroom, smileyBubble,
            rotorBubble, rocketBubble, meteorBubble;
        FIELDS(thunderBall, blackStone, frostBubble, starBubble, skeletonBubble, stoneBubble, mushroom, smileyBubble,
               rotorBubble, rocketBubble, meteorBubble)
    };
    struct AnimalIcons {
        Sprite creature_1, creature_2, creature_3, creature_4;
        FIELDS(creature_1, creature_2, creature_3, creature_4)
    };
    // Numbered from 1 to 8, while `Avtaar` runs from 0 to 11, so a number taken from one group
    // does not fit the other without care.
    struct CharacterIcons {
        Sprite ply_Character_1, ply_Character_2, ply_Character_3, ply_Character_4, ply_Character_5, ply_Character_6,
            ply_Character_7, ply_Character_8;
        FIELDS(ply_Character_1, ply_Character_2, ply_Character_3, ply_Character_4, ply_Character_5, ply_Character_6,
               ply_Character_7, ply_Character_8)
    };
    struct EnemyIcons {
        Sprite minionFirst, minionSecond, minionThird, miniBoss, boss;
        FIELDS(minionFirst, minionSecond, minionThird, miniBoss, boss)
    };
    struct RescueBirdsIcons {
        Sprite birdyBlue, birdyDarkGreen, birdyGreen, birdyRed, birdyYellow, birdyLightGreen, birdyPink, birdyPurple,
            attackingBirdFirst, attackingBirdSecond;
        FIELDS(birdyBlue, birdyDarkGreen, birdyGreen, birdyRed, birdyYellow, birdyLightGreen, birdyPink, birdyPurple,
               attackingBirdFirst, attackingBirdSecond)
    };
    struct MapButtonIcons {
        Sprite localGift, spinWheel, quest;
        FIELDS(localGift, spinWheel, quest)
    };
    // A narrower set than `BoostIconSprites`: it has no splash, thunder bubble, freeze or the
    // boosts listed after them there, but adds gold gems, life and a `locked` picture, which
    // `GetQuestGiftIcon` falls back on.
    struct QuestBoostIconSprites {
        Sprite arrow, color, bomb, peek, threebubble, doubleScore, plusballs, snake, fireball, goldGems, life, locked;
        FIELDS(arrow, color, bomb, peek, threebubble, doubleScore, plusballs, snake, fireball, goldGems, life, locked)
    };
    struct NoStrokeIconSprites {
        Sprite color, bomb, thunderbubble, snake, fireball, goldGems, arrow, life, splash;
        FIELDS(color, bomb, thunderbubble, snake, fireball, goldGems, arrow, life, splash)
    };
    struct OtherSprites {
        Sprite giftBox, adminGift, warningIcon, leaderboardStar, invitableStar, questStar, winnerCrown, comingSoon,
            purchaseFailed, bubbleHeart, inviteFriends, bonusLevelCoin, bonusLevelTimer, collectiableKeySilver,
            collectiableKeyGold, neverlandTicketIcon, neverlandTornTicketIcon, coinStackThankyou, coinIcon;
        FIELDS(giftBox, adminGift, warningIcon, leaderboardStar, invitableStar, questStar, winnerCrown, comingSoon,
               purchaseFailed, bubbleHeart, inviteFriends, bonusLevelCoin, bonusLevelTimer, collectiableKeySilver,
               collectiableKeyGold, neverlandTicketIcon, neverlandTornTicketIcon, coinStackThankyou, coinIcon)
    };
    struct Avtaar {
        Sprite Character0, Character1, Character2, Character3, Character4, Character5, Character6, Character7,
            Character8, Character9, Character10, Character11;
        FIELDS(Character0, Character1, Character2, Character3, Character4, Character5, Character6, Character7,
               Character8, Character9, Character10, Character11)
    };
    struct PlayerAvtaar {
        // The type is written with its namespace because the member has the same name. Inside this
        // struct a plain `Sprite` means the member, so the short form would not do for both;
        // `Color` below is in the same position.
        zorbel::Sprite Sprite;
        zorbel::Color Color;
        // Starts at 0, so an entry whose data gives no id counts as avatar 0.
        int Id = 0;
        FIELDS(Sprite, Color, Id)
    };
    struct PlayerIconFrames {
        Sprite NormalFrame, NormalFrameBg, GoldenFrame, GoldenFrameBg;
        FIELDS(NormalFrame, NormalFrameBg, GoldenFrame, GoldenFrameBg)
    };
    struct GameView {
        // The braces give it the enum's zero value, so a view that was never filled still holds a
        // defined value.
        LevelButtonTheme levelButton{};
        Color wallColor;
        std::string topBgName, bgClipName;
        FIELDS(levelButton, wallColor, topBgName, bgClipName)
    };
    struct FrenzyFoodIcons {
        Sprite Tomato, Cheese, Cabbage, Salad, Pizza, Burger, SaladItems, PizzaItems, BurgerItems;
        FIELDS(Tomato, Cheese, Cabbage, Salad, Pizza, Burger, SaladItems, PizzaItems, BurgerItems)
    };

    AnimatorController crownRushController;
    BoostIconSprites boostIcon;
    GemSprites inAppItems;
    PackSprites packSprites;
    ItemSprites itemSprites;
    Frames frames;
    BubbleHelpSprites bubbleSprites;
    AnimalIcons animalIcon;
    // Two sets of one type: a character has the same member name in both, and the set decides
    // between the usual face and the crying one.
    CharacterIcons characterIcon, characterCryingIcon;
    EnemyIcons dragonIcon;
    MapButtonIcons mapIcon;
    QuestBoostIconSprites questBoostIcon;
    NoStrokeIconSprites noStrokeIcon;
    OtherSprites others;
    Avtaar avtaar;
    Sprite emptyStar, fillStar, TourneyStar, iconStarPopUp, puzzleBase, defaultPuzzlePart;
    // A list whose length comes from the data, so code that picks a part by index must compare it
    // with the size first.
    std::vector<Sprite> PuzzleParts;
    /// At least one.
    std::vector<PlayerAvtaar> PlayerProfileAvtaars;
    PlayerIconFrames playerIconFrames;
    FrenzyFoodIcons FrenzyFood;
    // Names the groups and the loose sprites of the class itself. A new group needs its entry here
    // besides the `FIELDS` within its struct.
    FIELDS(crownRushController, boostIcon, inAppItems, packSprites, itemSprites, frames, bubbleSprites, animalIcon,
           characterIcon, characterCryingIcon, dragonIcon, mapIcon, questBoostIcon, noStrokeIcon, others, avtaar,
           emptyStar, fillStar, TourneyStar, iconStarPopUp, puzzleBase, defaultPuzzlePart, PuzzleParts,
           PlayerProfileAvtaars, playerIconFrames, FrenzyFood)

    /// These two answer the first avatar for an unknown id.
    const PlayerAvtaar& GetAvtarFromId(int id) const;
    // Takes the id as text and gives the picture alone, where `GetAvtarFromId` takes a number and
    // gives the whole entry with its colour.
    Sprite GetAvtaar(const std::string& id) const;
    /// These answer none for a value without a sprite; the first three also log an error.
    Sprite GetCharacterIcon(CharacterTheme character) const;
    Sprite GetCharacterCryingIcon(CharacterTheme character) const;
    Sprite GetBubbleSprite(BubbleType bubble) const;
    // An empty result is the sole sign of a missing picture from here to `GetDragonIcon`, so the
    // caller has to test for it.
    Sprite GetBoostIconSprite(BoostType boostType) const;
    Sprite GetAnimalIcon(Animals animal) const;
    Sprite GetDragonIcon(EnemyTheme enemy) const;
    /// The locked sprite, and an error, for a gift that quests do not give.
    Sprite GetQuestGiftIcon(GiftType gift) const;
    Sprite GetLevelUpIcon() const;
};

} // namespace zorbel
