/*
 * Drives a level button on the map: how it looks, whether it can be tapped and what a tap opens.
 * SetLevel(id) stores `ID`, which the other methods read, and sets the lock and the stars. It then
 * either hands the look to an achievement box or goes on to SetButtonSprite, which chooses the
 * background, the effect and the type icon from the saved progress. A passed level whose first pin
 * was earned turns golden, at once or after a delayed animation. LevelButtonParent is a slot that
 * spawns such a button and numbers it.
 */
#include "shell/map/worlds/SelectLevel.h"

#include "events/liveops/LiveOpsManager.h"
#include "events/thief/CatchTheThiefController.h"
#include "foundation/ui/buttons/LockedTapAnswer.h"
#include "foundation/ui/layout/QelUILib.h"
#include "foundation/ui/text/QelText.h"
#include "foundation/utility/QelRandom.h"
#include "gamedata/levels/GameMode.h"
#include "gamedata/levels/GlobalData.h"
#include "gamedata/progress/LevelPlayerPrefs.h"
#include "gamedata/progress/UnlockManager.h"
#include "localization/TextStrings.h"
#include "platform/animation/Animator.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "shell/map/LevelSelectController.h"
#include "shell/map/achievements/MapAchievementBox.h"
#include "shell/map/achievements/QelMapAchievementManager.h"
#include "shell/map/popups/ShowAdPopup.h"
#include "shell/map/worlds/BranchPairSetup.h"
#include "shell/map/worlds/MapSpriteLoader.h"
#include "village/race/MR_MapIconCanvas.h"
#include "village/race/MultiplayerRaceManager.h"

namespace zorbel {

COMPONENT(SelectLevel);
COMPONENT(LevelButtonParent);

namespace {

constexpr int LAST_LEVEL = LevelSelectController::MAXLEVEL;
constexpr float RESTING_SCALE = 0.9f, TYPE_ICON_SCALE = 0.8f, TABLET_SLOT_SCALE = 0.85f;
/// In world units.
constexpr float BOX_DROP = 0.4f;
/// A boss's lair is half as wide again as a button, and its head stands out of it.
constexpr float BOSS_ROAD_ROOM = 1.7f;

constexpr int PIN_EXTRA_WAIT = 2;
constexpr float PIN_DELAY = 3, PIN_EFFECT_SECONDS = 1;
constexpr Vec3 PIN_EFFECT_SCALE{75, 60, 1};
constexpr float PRAISE_SCALE = 1.3f, PRAISE_RISE = 150, PRAISE_SECONDS = 3;
constexpr TextId PRAISES[] = {TextId::ID_SUPERB,    TextId::ID_DIVINE,      TextId::ID_SPLENDID,
                              TextId::ID_FANTASTIC, TextId::ID_OUTSTANDING, TextId::ID_AWESOME};

// The butterfly is asked for before the mode, so such a level shows it whatever its mode is. Modes
// without a case share the `rescueVovudo` icon.
Sprite TypeIcon(const LevelButtonThemeSet& set, int level) {
    if (GlobalData::IsLeadTheButterflyLevel(level))
        return set.leadButterfly;
    using enum GameMode::Type;
    switch (static_cast<GameMode::Type>(GlobalData::CurrentLevelGameMode(level))) {
    case SweetRush: return set.sweetRush;
    case BabyRescue:
    case RescueReindeer: return set.babyRescue;
    case PenguinTreat:
    case NewPenguinTreat: return set.penguinTreat;
    case FlyAwayBirds: return set.flyAwayBirds;
    case SnowMan: return set.snowMan;
    case IceCream: return set.iceCream;
    default: return set.rescueVovudo;
    }
}

// Whatever is neither a double nor a mini boss gets the minion, ordinary levels included, so the
// caller must check for a dragon level first, as SetEffect does.
Ref<SceneObject> BossEffect(int level, bool beaten) {
    const auto& effects = MapSpriteLoader::Instance()->effects;
    if (GlobalData::IsDragonDoubleBossLevel(level))
        return beaten ? effects.doubleBossMapButtonDestroyed : effects.doubleBossMapButton;
    if (GlobalData::IsDragonMiniBossLevel(level))
        return beaten ? effects.miniBossMapButtonDestroyed : effects.miniBossMapButton;
    return beaten ? effects.minionMapButtonDestroyed : effects.minionMapButton;
}

// Strictly below the highest unlocked level, so the current level is never golden, whatever its
// pin status.
bool IsGolden(int level) {
    return level < UnlockManager::MaxLevelUnlocked() && LevelPlayerPrefs::GetFirstPinStatus(level) &&
           !GlobalData::IsDragonLevel(level);
}

} // namespace

bool SelectLevel::IsRaceFinish() const {
    const auto race = MultiplayerRaceManager::Instance();
    return race->IsRaceStarted() && race->GetRaceEndLevel() == ID;
}

// The finish of a running race counts as unlocked even if the saved progress says otherwise.
bool SelectLevel::IsUnlocked() const {
    return IsRaceFinish() || LevelPlayerPrefs::GetUnlock(ID);
}

// Besides the current level, the first level of each unlocked world shows its number: 1, 21, 41
// with 20 levels to a world.
bool SelectLevel::CanShowLevelNum() const {
    return IsUnlocked() && (ID == UnlockManager::MaxLevelUnlocked() || ID % UnlockManager::WORLD_SIZE == 1);
}

// Passing the last level unlocks nothing beyond it, so the highest unlocked level cannot tell
// whether it was played; its score does.
bool SelectLevel::IsPlayed() const {
    return ID == LAST_LEVEL ? LevelPlayerPrefs::GetScore(ID) > 0 : ID < UnlockManager::MaxLevelUnlocked();
}

bool SelectLevel::IsLastLevelWithGoldenPin() const {
    return ID == LevelSelectController::LastVisit;
}

// True for the odd places 1 to 19 and for the twentieth, whose remainder is 0: level 41 gives 1,
// level 60 gives 0, level 42 gives 2 and fails.
bool SelectLevel::IsFirstPairLevel(int id) {
    const int place = id % UnlockManager::WORLD_SIZE;
    return place == 0 || place % 2 == 1;
}

float SelectLevel::RoadRoom(int level) {
    return GlobalData::IsDragonLevel(level) ? BOSS_ROAD_ROOM : 1;
}

// A strict comparison, as the standard sorts require; it puts the lowest button first.
bool SelectLevel::HeightComparer(const Ref<SelectLevel>& x, const Ref<SelectLevel>& y) {
    return x->Owner().Position().y < y->Owner().Position().y;
}

// Level 1 never counts and the last level always does. Any other must unlock an animal, a boost, a
// character theme or a baby bird theme.
bool SelectLevel::IsRewardLevel() const {
    return ID > 1 && (ID == LAST_LEVEL || UnlockManager::ToUnlockAnimal(ID, false) != Animals::None ||
                      UnlockManager::ToUnlockBoost(ID, false) != BoostType::None ||
                      UnlockManager::ToUnlockCharacterTheme(ID, false) != CharacterTheme::None ||
                      UnlockManager::ToUnlockBabyBirdTheme(ID, false) != RescueBirdTheme::None);
}

void SelectLevel::OnEnable() {
    QelButtonInteractable::OnEnable();
    if (!btn)
        btn = GetButton();
    if (!myAnimation)
        myAnimation = bgroundSprite->GetComponent<Animator>();
    SetInteractable(IsUnlocked());
    LiveOpsManager::OnEventEnd.AddOnce(this, &SelectLevel::RefreshLevelTypeSprite);
    starBase->hitTarget = false;
}

void SelectLevel::OnDisable() {
    QelButtonInteractable::OnDisable();
    // Undoes the subscription made in OnEnable, so that the end of an event does not reach a
    // disabled button.
    LiveOpsManager::OnEventEnd.RemoveAll(this);
}

void SelectLevel::OnClick() {
    QelButtonInteractable::OnClick();
    // Asked first because IsUnlocked is true for the race's finish as well; asked after it, the
    // tap would open the play dialog.
    if (IsRaceFinish()) {
        LevelSelectController::Instance()->raceMapIconCanvas->ShowBlackOverlay();
    } else if (IsMinionRewardReady) {
        CatchTheThiefController::Instance()->OpenBox();
    } else if (IsUnlocked()) {
        // SetPlayedSprite reads this through IsLastLevelWithGoldenPin, to animate the pin only on
        // the level that was played last.
        LevelSelectController::LastVisit = ID;
        LevelSelectController::ShowPlayDialog(ID);
    }
}

// ---- The look

void SelectLevel::SetLevel() {
    // 0 stands for a button that has not been given a level.
    if (ID != 0)
        SetLevel(ID);
}

void SelectLevel::SetLevel(int id) {
    // Past the last level the button stays as it was, its `ID` included.
    if (id > LAST_LEVEL)
        return;
    // Stored before the rest, since IsUnlocked and the methods called below go by it.
    ID = id;
    const bool unlocked = IsUnlocked();
    SetInteractable(unlocked);
    goldenWings->SetActive(isGoldenPin);
    SetStars(LevelPlayerPrefs::GetStar(ID));
    // Minion levels keep their stars; mini and double bosses have none. SetButtonSprite hides the
    // row again on the current level, so it has to run after this.
    starBase->Owner().SetActive(unlocked && !GlobalData::IsDragonMiniBossLevel(ID) &&
                                !GlobalData::IsDragonDoubleBossLevel(ID));
    // The box takes the place of the button's own look. Going on would switch the number and the
    // icon, which SpawnAchievementBox has hidden, back on.
    if (QelMapAchievementManager::Instance()->IsAchievementLevel(ID)) {
        SpawnAchievementBox();
        AnswerForTheBox(!unlocked);
        return;
    }
    MapName->Set(std::to_string(ID));
    SetButtonSprite(IsRewardLevel());
    MapName->Owner().SetActive(CanShowLevelNum());
    if (levelTypeIcon)
        levelTypeIcon->Owner().SetActive(unlocked);
}

void SelectLevel::SetStars(int stars) {
    const auto& rows = MapSpriteLoader::Instance()->mapStars;
    const Sprite byCount[] = {rows.zeroStar, rows.oneStar, rows.twoStar, rows.threeStar};
    // A count outside 0 to 3 leaves the row as it was.
    if (stars >= 0 && stars < std::ssize(byCount))
        starBase->sprite = byCount[stars];
}

void SelectLevel::SetButtonSprite(bool rewardLevel) {
    const LevelButtonThemeSet& set = MapSpriteLoader::Instance()->GetLevel(ID);
    const bool isBoss = GlobalData::IsDragonLevel(ID);
    const bool isCurrent = ID == UnlockManager::MaxLevelUnlocked();
    // A boss that is the current level does not pulse: its background is switched off below and
    // the effect is seen instead.
    SetPulsing(isCurrent && !isBoss);
    if (isCurrent) {
        bgroundSprite->sprite = set.currentLevel;
        starBase->Owner().SetActive(false);
    } else {
        if (IsUnlocked())
            SetPlayedSprite(set);
        else
            bgroundSprite->sprite = set.lockedLevel;
        // The current level does not come here and keeps the scale it has.
        Owner().SetLocalScale(RESTING_SCALE);
    }
    // Set on each pass rather than only for bosses, so a button that is given another level gets
    // its background back.
    bgroundSprite->SetEnabled(!isBoss);
    if (levelTypeIcon)
        levelTypeIcon->SetEnabled(!isBoss);
    SetEffect(rewardLevel);
    SetLevelTypeSprite(set);
}

void SelectLevel::SetPlayedSprite(const LevelButtonThemeSet& set) {
    if (!IsGolden(ID)) {
        bgroundSprite->sprite = set.unlockedLevel;
        return;
    }
    // The first golden pass sets `counter` to 1 and later ones stop here. Otherwise each further
    // SetLevel would start the delayed animation anew.
    if (std::exchange(counter, 1) > 0)
        return;
    // Holds when the level played last has just opened the next: 12 was visited and 13 is new. The
    // button then looks like the current level until UpdateSize brings the pin; other golden
    // levels wear it straight away.
    if (IsLastLevelWithGoldenPin() && LevelSelectController::NewUnlockedLevel == ID + 1) {
        if (ShowAdPopup::HasInstance())
            ShowAdPopup::Instance()->waitSeconds = PIN_EXTRA_WAIT;
        bgroundSprite->sprite = set.currentLevel;
        UpdateSize(true, set.firstTimePin);
    } else {
        WearGoldenPin(set.firstTimePin);
    }
}

void SelectLevel::SetPulsing(bool pulsing) {
    if (!myAnimation)
        return;
    myAnimation->SetEnabled(pulsing);
    // The animator may stop in the middle of a pulse, so the size is put back by hand.
    if (!pulsing)
        myAnimation->Owner().SetLocalScale(1);
}

void SelectLevel::SetEffect(bool rewardLevel) {
    // SetLevel can run many times on one button; without this the effects would pile up.
    DestroyNow(spawnedEffect);
    if (GlobalData::IsDragonLevel(ID)) {
        spawnedEffect = Instantiate(BossEffect(ID, IsPlayed()), Owner());
        // Behind the stars and the number.
        spawnedEffect->SetSiblingIndex(std::max(spawnedEffect->SiblingIndex() - 2, 0));
    } else if (rewardLevel && ID >= UnlockManager::MaxLevelUnlocked()) {
        // Marks only rewards still to be won, from the highest unlocked level upwards.
        spawnedEffect = Instantiate<SceneObject>(MapSpriteLoader::Instance()->effects.PowerMapButton, Owner());
    }
}

void SelectLevel::SetLevelTypeSprite(const LevelButtonThemeSet& set) {
    if (!levelTypeIcon)
        return;
    // Golden levels take their icon from the yellow set instead of their region's, to go with the
    // pin.
    levelTypeIcon->sprite = TypeIcon(IsGolden(ID) ? MapSpriteLoader::Instance()->GetYellowThemeSet() : set, ID);
    levelTypeIcon->Owner().SetLocalScale(TYPE_ICON_SCALE);
}

void SelectLevel::RefreshLevelTypeSprite() {
    // An event can end before the button has a level or while the sprite loader is not there, and
    // GetLevel needs both.
    if (ID != 0 && MapSpriteLoader::HasInstance())
        SetLevelTypeSprite(MapSpriteLoader::Instance()->GetLevel(ID));
}

void SelectLevel::SetSpriteForThiefLevel() {
    if (LevelPlayerPrefs::GetStar(ID) > 0)
        return;
    bgroundSprite->sprite = MapSpriteLoader::Instance()->levelIconForThief;
    if (levelTypeIcon)
        levelTypeIcon->Owner().SetActive(false);
}

void SelectLevel::SetSpriteForLockedLevel() {
    const LevelButtonThemeSet& set = MapSpriteLoader::Instance()->GetLevel(ID);
    bgroundSprite->sprite = set.lockedLevel;
    Owner().SetLocalScale(RESTING_SCALE);
    // The search starts at the parent, so a canvas on the button itself is passed over.
    Owner().Parent()->GetComponentInParent<Canvas>()->sortingLayer = SortingLayer::Default;
    SetLevelTypeSprite(set);
}

// ---- The golden pin

void SelectLevel::WearGoldenPin(Sprite sprite) {
    isGoldenPin = true;
    goldenWings->SetActive(true);
    bgroundSprite->sprite = sprite;
}

void SelectLevel::UpdateSize(bool animate, Sprite sprite) {
    MapName->SetFontMaterial(MapSpriteLoader::Instance()->goldenPinTextMaterial);
    // The number changes its material in either case; only the animation needs a sprite.
    if (!animate || !sprite)
        return;
    // The sprite is captured by value because the call has long returned when this runs. The pin
    // and its effect come after 3 seconds, the praise after 4, when the effect is removed, and the
    // praise is gone after 7.
    CallAfter(PIN_DELAY, [this, sprite] {
        WearGoldenPin(sprite);
        const auto effect = Instantiate<SceneObject>(MapSpriteLoader::Instance()->firstPinEffect, Owner());
        effect->SetLocalScale(PIN_EFFECT_SCALE);
        Destroy(effect, PIN_EFFECT_SECONDS);
        CallAfter(PIN_EFFECT_SECONDS, [this] { Praise(); });
    });
}

void SelectLevel::Praise() {
    const auto praise = Instantiate<QelText>(MapSpriteLoader::Instance()->firstPinAnimatesText, Owner());
    praise->Set(TextStrings::Get(QelRandom::pickRandom(PRAISES)));
    const Ref<SceneObject> object = praise->Owner();
    object->SetLocalPosition(MapName->Owner().LocalPosition());
    object->SetLocalScale(PRAISE_SCALE);
    Tween::MoveLocalY(object, object->LocalPosition().y + PRAISE_RISE, PRAISE_SECONDS);
    // The cubic ease keeps the text readable for most of its rise: halfway, only 0.5 * 0.5 * 0.5 =
    // 0.125 of the fade is done.
    Tween::Alpha(object, 0, PRAISE_SECONDS).SetEase(Ease::InCubic);
    Destroy(object, PRAISE_SECONDS);
}

void SelectLevel::SpawnAchievementBox() {
    // One box per button: a repeated SetLevel keeps the box and what was hidden for it.
    if (myAchievementBox)
        return;
    MapName->Owner().SetActive(false);
    if (levelTypeIcon)
        levelTypeIcon->Owner().SetActive(false);
    bgroundSprite->color = {1, 1, 1, 0.01f};
    SetPulsing(false);

    const auto box = Instantiate(BranchPairSetup::Instance->MapAchievementBoxPrefab);
    box->SetParent(Owner(), Keep::World);
    // It grows and shrinks with the map, as the buttons do.
    box->SetLocalScale(ART_UNITS_PER_WORLD_UNIT);
    // Given in world units after the box has its parent, so the drop of 0.4 does not depend on the
    // button's own scale.
    box->SetPosition(Owner().Position() - Vec3(0, BOX_DROP, 0));
    box->SetActive(true);
    myAchievementBox = box->GetComponent<MapAchievementBox>();
    myAchievementBox->Initialize(ID);
}

void SelectLevel::AnswerForTheBox(bool locked) {
    const auto answer = GetComponent<LockedTapAnswer>();
    if (!answer)
        return;
    // Only a locked level needs the answer; the text is renewed either way, so it fits the present
    // `ID`.
    answer->SetEnabled(locked);
    answer->Say(TextStrings::GetFmt(TextId::ID_UNLOCK_AT_LEVEL, ID));
}

// ---- Slots

void LevelButtonParent::OnCreate() {
    Owner().SetLocalScale(QelUILib::LerpResolution(TABLET_SLOT_SCALE, 1));
}

void LevelButtonParent::SetLevel(int id, bool activate) {
    ID = id;
    // A slot spawns one button at most. Without `activate` it just remembers the id, and a later
    // call can still spawn the button.
    if (!activate || child)
        return;
    child = BranchPairSetup::Instance->SpawnLevelButton(id);
    // The button may lie deeper in the spawned object, so the whole object is moved by its root.
    // The root has to be asked for before the move, as afterwards it would be that of the slot.
    child->Owner().Root().SetParent(Owner(), Keep::Local);
    child->SetLevel(ID);
    // Half a turn about the vertical axis mirrors the slot and all it holds. The number gets its
    // own rotation back so that it does not read in reverse.
    if (flipMe) {
        Owner().SetLocalEuler({0, 180, 0});
        child->MapName->Owner().SetRotation(NoRotation());
    }
}

} // namespace zorbel
