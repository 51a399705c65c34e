/*
 * Shows a level's treasure box on the map as shut, opening or open, and pays out when the opening
 * animation ends. Refresh picks the resting animation from the player's progress, OpenBox starts
 * the opening one, and OnAnimationComplete goes on from there to GiveReward or, for the box of
 * RUSH_LEVEL, to the ShowLevelUnlocked routine. That routine stores its progress as it runs, so a
 * rush that is cut short can be completed by OnDisable, or by RepairRush when a box is next
 * enabled. FinishRush and RepairRush both go through MarkRushDone.
 */
#include "shell/map/achievements/MapAchievementBox.h"

#include "foundation/QelLog.h"
#include "foundation/utility/QelRandom.h"
#include "gamedata/config/AppConfig.h"
#include "gamedata/levels/GlobalData.h"
#include "gamedata/progress/LevelPlayerPrefs.h"
#include "gamedata/progress/UnlockManager.h"
#include "platform/animation/Skeleton.h"
#include "platform/render/Renderer.h"
#include "platform/storage/Prefs.h"
#include "platform/tween/Tween.h"
#include "presentation/animation/FigureAnimation.h"
#include "rewards/GiftManager.h"
#include "shell/map/LevelSelectController.h"
#include "shell/map/achievements/QelMapAchievementManager.h"
#include "shell/map/buttons/WhatsNextButton.h"
#include "shell/map/popups/ShowAdPopup.h"
#include "shell/map/worlds/MapWorldManager.h"
#include "shell/map/worlds/SelectLevel.h"

#include <memory>

namespace zorbel {

COMPONENT(MapAchievementBox);

namespace {

/// The box that starts the rush, and the level at which that ends.
constexpr int RUSH_LEVEL = 15, RUSH_GOAL = 20;

constexpr int RESTING_ORDER = 3, RUSH_ORDER = 6, OPENING_ORDER = 7;
constexpr float OPENING_DELAY = 0.6f, REWARD_SECONDS = 2;
constexpr float GIFT_RISE = 0.5f, GIFT_INTERVAL = 2.9f;
// With these, the four strikes on levels 16 to 19 take 4 x (0.1 + 0.5) = 2.4 seconds.
constexpr float PAUSE_AFTER_GIFTS = 1, BIG_STRIKE_SECONDS = 1.25f, STRIKE_LEAD = 0.1f, STRIKE_PAUSE = 0.5f;

Ref<SelectLevel> ButtonOf(int level) {
    return MapWorldManager::HasInstance() ? MapWorldManager::Instance()->GetLevelButton(level) : nullptr;
}

// The level's button must exist, whereas Redraw passes over a level that has none.
Vec3 PositionOf(int level) {
    return ButtonOf(level)->Owner().Position();
}

void Redraw(int level) {
    if (const auto button = ButtonOf(level))
        button->SetLevel(level);
}

void SortAt(const Ref<Skeleton>& skeleton, SortingLayer layer, int order) {
    const auto renderer = skeleton->GetComponent<Renderer>();
    renderer->sortingLayer = layer;
    renderer->sortingOrder = order;
}

/// The skipped levels' scores go to disk first: once the rush is marked as done, nothing would make up for them.
void MarkRushDone() {
    // Without the level preferences nothing can be saved, so the status stays as it is, and an "N"
    // is left for RepairRush on a later enable.
    if (!LevelPlayerPrefs::HasInstance())
        return;
    LevelPlayerPrefs::Instance()->Save();
    Prefs::SetString(MapAchievementBox::PP_RUSH_STATUS, "Y");
}

} // namespace

void MapAchievementBox::OnEnable() {
    // The repair comes before Initialize, which ends in Refresh, so that the animation is picked
    // from the repaired progress.
    if (Prefs::GetString(PP_RUSH_STATUS) == "N")
        RepairRush();
    SetAnimationState();
    Initialize(myLevel);
}

void MapAchievementBox::OnDisable() {
    // The rest of the rush is settled below in one go, so its routine must not carry on beside it.
    StopAllRoutines();
    if (!isLevelUnlockedRunning)
        return;
    LevelPlayerPrefs::SetUnlock(RUSH_GOAL);
    LevelSelectController::NewUnlockedLevel = RUSH_GOAL;
    for (int level = RUSH_LEVEL + 1; level < RUSH_GOAL; ++level)
        SetLevelStar(level);
    // The buttons may be going with the scene, in which case this call goes too.
    Tween::Delay(this, 0, [] {
        for (int level = RUSH_LEVEL + 1; level <= RUSH_GOAL; ++level)
            Redraw(level);
    });
    FinishRush();
}

void MapAchievementBox::SetAnimationState() {
    BindAnimationEnd(*skeleton, this, &MapAchievementBox::OnAnimationComplete);
}

void MapAchievementBox::Initialize(int level) {
    myLevel = level;
    myAchievement = QelMapAchievementManager::Instance()->GetAchievement(level);
    Refresh();
}

bool MapAchievementBox::IsRewardPending() const {
    // For the box of level 15 this asks that 16 is both the highest unlocked level and the newly
    // unlocked one, and that the reward is still unpaid.
    return !hasOpened && UnlockManager::MaxLevelUnlocked() == myLevel + 1 &&
           LevelSelectController::NewUnlockedLevel == myLevel + 1 && !LevelSelectController::NewLevelRewardRecieved;
}

void MapAchievementBox::Refresh() {
    if (!myAchievement)
        return;
    const bool pending = IsRewardPending();
    // Box 15 is drawn shut while the highest unlocked level is 15 or less. At 16 it is drawn open,
    // unless its reward is pending and the opening has yet to play.
    const bool shut = pending || myLevel >= UnlockManager::MaxLevelUnlocked();
    PlayAnim(shut ? myAchievement->LockedAnim : myAchievement->UnlockedAnim, true);
    if (pending && ShowAdPopup::HasInstance()) {
        Owner().SetActive(true);
        onUnlock =
            ShowAdPopup::Instance()->SetUnlockingFunction([box = Ref(this)] { box->StartRoutine(box->OpenBox()); });
    }
}

void MapAchievementBox::PlayAnim(const std::string& name, bool loop) {
    if (skeleton && skeleton->HasState())
        skeleton->SetAnimation(name, loop);
    else
        QelLog::Info("The achievement box has no skeleton to animate");
}

Routine MapAchievementBox::OpenBox() {
    hasOpened = true;
    co_await Seconds(OPENING_DELAY);
    SortAt(skeleton, SortingLayer::UI, OPENING_ORDER);
    PlayAnim(myAchievement->OpeningAnim, false);
}

void MapAchievementBox::OnAnimationComplete(const std::string& name) {
    // Only the end of the opening animation leads to a payout; the name check keeps the end of
    // another animation from paying again.
    if (!myAchievement || name != myAchievement->OpeningAnim)
        return;
    PlayAnim(myAchievement->UnlockedAnim, true);
    if (myLevel == RUSH_LEVEL) {
        SortAt(skeleton, SortingLayer::UI, RUSH_ORDER);
        StartRoutine(ShowLevelUnlocked());
    } else {
        GiveReward();
    }
}

void MapAchievementBox::GiveReward() {
    const Vec3 from = Owner().ChildCount() > 0 ? Owner().Child(0)->Position() : Owner().Position();
    GiftManager::Instance()->AddGems(QelRandom::pickRandom(myAchievement->RewardGems), ReasonLabel::AchievementBoxGift,
                                     from);
    // Set here rather than in settle, so that IsRewardPending is already false if the map is left
    // during the two seconds.
    LevelSelectController::NewLevelRewardRecieved = true;
    const auto settle = [this] {
        SortAt(skeleton, SortingLayer::Default, RESTING_ORDER);
        if (onUnlock)
            onUnlock();
    };
    Tween::Delay(this, REWARD_SECONDS, settle).SetRealTime();
}

// ---- The level rush

Routine MapAchievementBox::ShowLevelUnlocked() {
    isLevelUnlockedRunning = true;
    overlayBG->SetPosition(PositionOf(RUSH_LEVEL));
    overlayBG->SetActive(true);
    co_await NextFrame();

    // The mark is written before the unlock, so that level 20 is not stored as unlocked by a rush
    // that has left no trace of itself. If the rush then breaks off without reaching MarkRushDone,
    // the next OnEnable finds the "N" and repairs it.
    Prefs::SetString(PP_RUSH_STATUS, "N");
    LevelPlayerPrefs::SetUnlock(RUSH_GOAL);
    co_await GiveRushGifts();
    co_await Seconds(PAUSE_AFTER_GIFTS);
    Instantiate(thunderEffectUp, PositionOf(RUSH_LEVEL));
    co_await Seconds(BIG_STRIKE_SECONDS);

    // Levels 16 to 19 get their stars here. Level 20 is only unlocked and redrawn, as it is the
    // one queued to be played next.
    for (int level = RUSH_LEVEL + 1; level < RUSH_GOAL; ++level) {
        Instantiate(thunderEffect, PositionOf(level));
        co_await Seconds(STRIKE_LEAD);
        SetLevelStar(level);
        Redraw(level);
        co_await Seconds(STRIKE_PAUSE);
    }
    LevelSelectController::NewUnlockedLevel = RUSH_GOAL;
    Redraw(RUSH_GOAL);
    co_await Seconds(STRIKE_PAUSE);

    if (LevelSelectController::HasInstance())
        if (const auto whatsNext = LevelSelectController::Instance()->whatsNextButton)
            whatsNext->UpdateWhatsNext();
    FinishRush();
}

Routine MapAchievementBox::GiveRushGifts() {
    // The flag is shared because the gift callback may still be held after OnDisable has stopped
    // this routine and its frame is gone.
    const auto awarded = std::make_shared<bool>(false);
    const Vec3 from(Owner().Position().x, Owner().Position().y + GIFT_RISE, 0);
    GiftManager::Instance()->GiveGiftInSequence(AppConfig::LevelRushGifts(), from, true, GIFT_INTERVAL,
                                                [awarded] { *awarded = true; });
    co_await Until([awarded] { return *awarded; });
}

void MapAchievementBox::SetLevelStar(int level) {
    LevelPlayerPrefs::SetScore(level, GlobalData::GetLevelConfig(level)->StarThreeScore);
    LevelPlayerPrefs::SetFirstPinStatus(level, true);
}

// Runs at the end of the routine and also from OnDisable, when parts of the scene may be gone
// already; hence the checks on the controller, the overlay and the skeleton.
void MapAchievementBox::FinishRush() {
    isLevelUnlockedRunning = false;
    if (LevelSelectController::HasInstance())
        GlobalData::Level = LevelSelectController::QueuedLevel = RUSH_GOAL;
    MarkRushDone();
    if (onUnlock && ShowAdPopup::HasInstance())
        onUnlock();
    if (overlayBG)
        overlayBG->SetActive(false);
    if (skeleton)
        SortAt(skeleton, SortingLayer::Default, RESTING_ORDER);
}

void MapAchievementBox::RepairRush() {
    for (int level = RUSH_LEVEL + 1; level < RUSH_GOAL; ++level)
        SetLevelStar(level);
    if (LevelSelectController::HasInstance()) {
        // A player whose progress was restored meanwhile may be far beyond the rush.
        LevelPlayerPrefs::SetUnlock(RUSH_GOAL);
        GlobalData::Level = LevelSelectController::QueuedLevel = UnlockManager::MaxLevelUnlocked();
        LevelSelectController::Instance()->SetIconAtLevel();
    }
    MarkRushDone();
}

} // namespace zorbel
