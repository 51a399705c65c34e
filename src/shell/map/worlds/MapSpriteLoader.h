/*
 * Keeps the map's shared sprites, effects and pin text in one scene singleton, grouped into small
 * structs by where they are shown. Level buttons get the set of their region through GetLevel,
 * while the rest is read straight from the public fields. SelectLevel draws its stars, boss
 * effects and golden pin from here.
 */
#pragma once

#include "foundation/QelSingleton.h"
#include "gamedata/themes/LevelButtonThemeSet.h"
#include "platform/ui/Label.h"

#include <vector>

namespace zorbel {

class QelText;

/// The art that the map picks by role: level buttons, pre-level banners, and what races and tourneys show.
class MapSpriteLoader : public QelSingletonScene<MapSpriteLoader> {
public:
    // On a dragon level SelectLevel shows a double boss, mini boss or minion entry, in the
    // `Destroyed` form once the level counts as played. `PowerMapButton` marks a reward level that
    // has not been passed yet.
    struct Effects {
        MaybeRef<SceneObject> PowerMapButton, DragonDeathEffect, gateWall, minionMapButton, miniBossMapButton,
            doubleBossMapButton, minionMapButtonDestroyed, miniBossMapButtonDestroyed, doubleBossMapButtonDestroyed;
        FIELDS(PowerMapButton, DragonDeathEffect, gateWall, minionMapButton, miniBossMapButton, doubleBossMapButton,
               minionMapButtonDestroyed, miniBossMapButtonDestroyed, doubleBossMapButtonDestroyed)
    };
    struct PlayPopUpBanners {
        Sprite rescueVovudoBanner, defeatBossBanner, defeatMiniBossBanner, defeatMinionBanner, sweetRushBanner,
            babyRescueBanner, babyElkRescue, penguinTreatBanner, rescueBirdsBanner, rescueNewDavedBanner,
            newDavedTreatBanner, leadTheButterfly, bigBirdBanner, snowMan, iceCream;
        FIELDS(rescueVovudoBanner, defeatBossBanner, defeatMiniBossBanner, defeatMinionBanner, sweetRushBanner,
               babyRescueBanner, babyElkRescue, penguinTreatBanner, rescueBirdsBanner, rescueNewDavedBanner,
               newDavedTreatBanner, leadTheButterfly, bigBirdBanner, snowMan, iceCream)
    };
    struct RankSprites {
        Sprite Golden, Silver, Bronze, NoRank;
        FIELDS(Golden, Silver, Bronze, NoRank)
    };
    struct MapStars {
        Sprite zeroStar, oneStar, twoStar, threeStar;
        FIELDS(zeroStar, oneStar, twoStar, threeStar)
    };
    struct TourneyUISprites {
        Sprite GoldMedal, SilverMedal, BronzeMedal, RankUp, RankDown, RankSame, GoldChestBase, SilverChestBase,
            BronzeChestBase, NormalChestBase;
        FIELDS(GoldMedal, SilverMedal, BronzeMedal, RankUp, RankDown, RankSame, GoldChestBase, SilverChestBase,
               BronzeChestBase, NormalChestBase)
    };

    FontMaterial goldenPinTextMaterial;
    MaybeRef<QelText> firstPinAnimatesText;
    // Cloned onto a button at the moment its golden pin appears; `firstPinAnimatesText` follows
    // when it is gone.
    MaybeRef<SceneObject> firstPinEffect;
    Effects effects;
    // Worn by a thief level's button only while the level has no stars.
    Sprite levelIconForThief;
    /// At least seven; the seventh is the yellow one.
    std::vector<LevelButtonThemeSet> levelSprites;
    PlayPopUpBanners playPopUpBanners;
    RankSprites rivalRaceFrames, raceTextHeaders;
    MapStars mapStars;
    TourneyUISprites tourneyUISprites;
    Sprite puzzleBtnSprite, happyHourSprite;
    FIELDS(goldenPinTextMaterial, firstPinAnimatesText, firstPinEffect, effects, levelIconForThief, levelSprites,
           playPopUpBanners, rivalRaceFrames, raceTextHeaders, mapStars, tourneyUISprites, puzzleBtnSprite,
           happyHourSprite)

    /// The set in the colour of the level's region.
    const LevelButtonThemeSet& GetLevel(int level) const;
    // Taken for the type icon of golden levels, whatever their region. It indexes `levelSprites`
    // by the enum's value, so the order of that list matters here, whereas GetLevel searches by
    // theme.
    const LevelButtonThemeSet& GetYellowThemeSet() const;
};

} // namespace zorbel
