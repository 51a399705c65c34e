#pragma once

#include "foundation/ui/buttons/QelButtonInteractable.h"
#include "gamedata/themes/LevelButtonThemeSet.h"

namespace zorbel {

class Animator;
class Image;
class MapAchievementBox;
class QelText;

/// A level's button on the map. It shows the level's state, stars and kind, and a tap queues the pre-level pop-up.
class SelectLevel : public QelButtonInteractable {
public:
    /// The level's number.
    Ref<QelText> MapName;
    Ref<Image> bgroundSprite, starBase;
    MaybeRef<Image> levelTypeIcon;
    Ref<SceneObject> goldenWings;
    /// By default the one beside this, and the one beside the background.
    MaybeRef<Button> btn;
    MaybeRef<Animator> myAnimation;
    FIELDS(MapName, bgroundSprite, starBase, levelTypeIcon, goldenWings, btn, myAnimation)

    /// The level; 0 until set.
    int ID = 0;
    /// For the pool: the button's colour, and whether it is in use.
    LevelButtonTheme theme = LevelButtonTheme::Blue_Button;
    bool IsActive = false;
    /// The thief's treasure waits here.
    bool IsMinionRewardReady = false;

    bool IsUnlocked() const;
    bool CanShowLevelNum() const;
    bool IsPlayed() const;
    bool IsLastLevelWithGoldenPin() const;
    static bool IsFirstPairLevel(int id);
    /// How much of the road the button of a level takes, against a plain one: a boss's picture is larger.
    static float RoadRoom(int level);
    /// Whether `x` stands below `y`.
    static bool HeightComparer(const Ref<SelectLevel>& x, const Ref<SelectLevel>& y);

    /// Draws the button from the player's progress.
    void SetLevel(int id);
    void SetLevel();
    void SetStars(int stars);
    void SetSpriteForThiefLevel();
    void SetSpriteForLockedLevel();
    void OnClick() override;

private:
    void OnEnable() override;
    void OnDisable() override;
    bool IsRaceFinish() const;
    bool IsRewardLevel() const;
    void SetButtonSprite(bool rewardLevel);
    void SetPlayedSprite(const LevelButtonThemeSet& set);
    void SetPulsing(bool pulsing);
    void SetEffect(bool rewardLevel);
    void SetLevelTypeSprite(const LevelButtonThemeSet& set);
    void RefreshLevelTypeSprite();
    void UpdateSize(bool animate, Sprite sprite);
    void WearGoldenPin(Sprite sprite);
    void Praise();
    void SpawnAchievementBox();
    /// A locked level's tap does nothing, but the treasure box on it shakes and says when it opens.
    void AnswerForTheBox(bool locked);

    bool isGoldenPin = false;
    /// Above 0 once the golden look has been decided.
    int counter = 0;
    Ref<MapAchievementBox> myAchievementBox;
    Ref<SceneObject> spawnedEffect;
};

/// A slot of a world that spawns a button in its level's colour.
class LevelButtonParent : public Component {
public:
    static constexpr bool POOL_ENABLED = false;

    bool flipMe = false;
    FIELDS(flipMe)

    int ID = 0;
    Ref<SelectLevel> child;

    void SetLevel(int id, bool activate);

private:
    void OnCreate() override;
};

} // namespace zorbel
