/*
 * Runs the monthly pass around one record, playerProgress, which Init loads and SaveLocal writes
 * back. Init and each load of the map first decide whether the end pop-up is due and then whether
 * a new season begins. StartEvent opens the season to AddStars, UnlockNewTier moves through the
 * tiers, and FinishEvent marks the end as shown. Adding stars, collecting and unlocking change the
 * record in memory only; purchase, start and finish also save it. Listeners such as the map button
 * learn of changes through the static events.
 */
#include "story/pass/ZidivuvIrirManager.h"

#include "foundation/Constants.h"
#include "foundation/QelLog.h"
#include "foundation/QelSetting.h"
#include "foundation/storage/QelJsonConvert.h"
#include "foundation/time/UnbiasedTime.h"
#include "foundation/utility/QelExtensions.h"
#include "gamedata/GameDataHooks.h"
#include "gamedata/progress/UnlockManager.h"
#include "platform/core/Clock.h"
#include "platform/scene/Scenes.h"
#include "play/scene/GameSceneController.h"
#include "rewards/GiftManager.h"
#include "services/analytics/QelGoogleAnalytics.h"
#include "services/notifications/LocalNotifications.h"
#include "settings/tester/TestLevels.h"
#include "shell/assets/PopUpAssetLoader.h"
#include "shell/map/popups/ShowAdPopup.h"
#include "story/pass/Pass_Constants.h"
#include "story/pass/Pass_InfoPopUp.h"
#include "story/pass/Pass_PurchasePopUp.h"

#include <algorithm>

namespace zorbel {

COMPONENT(ZidivuvIrirManager);

namespace {
// Filled during static initialisation, before a manager exists, so the instance is looked up at
// each call and may be null.
const GameHooks::Fill passFill{GameDataHooks::isPassBoughtAndLive, [] {
                                   const auto pass = ZidivuvIrirManager::Instance();
                                   return pass && pass->IsPassPurchased() && pass->IsEventLive();
                               }};
} // namespace

namespace {

constexpr float FINISH_DELAY_SECONDS = 1;
/// A tester's star gains count this many times.
constexpr int DUMMY_STAR_FACTOR = 100;

bool Holds(const std::vector<int>& list, int tier) {
    return std::ranges::find(list, tier) != list.end();
}

} // namespace

void ZidivuvIrirManager::Init() {
    playerProgress = QelJsonConvert::DeserializeObscuredPrefs<PP_PlayerProgress>(PP_PLAYER_PROGRESS_KEY);
    // Has to precede CheckForNewEvent, which reads the ShowEventEndPopUp flag set here and holds
    // the new season back while it is true.
    CheckForEventEndPopUp();
    CheckForNewEvent();
    Scenes::loaded.Remove(this, &ZidivuvIrirManager::OnSceneLoaded);
    Scenes::loaded.Add(this, &ZidivuvIrirManager::OnSceneLoaded);
}

void ZidivuvIrirManager::Save() {
    SaveLocal();
}

void ZidivuvIrirManager::SaveLocal() {
    QelJsonConvert::SerializeObscuredPrefs(PP_PLAYER_PROGRESS_KEY, playerProgress);
}

void ZidivuvIrirManager::OnSceneLoaded(Ref<Scene> scene, LoadMode /*mode*/) {
    // A month that turns during play is therefore noticed at the next load of the map.
    if (scene->index != Constants::Levels::MAP)
        return;
    CheckForEventEndPopUp();
    CheckForNewEvent();
}

DateTime ZidivuvIrirManager::Now() {
    // The tester's shift in days applies to the calendar checks made through this clock;
    // UnlockNewTier and the notification read UnbiasedTime directly and are not shifted.
    return TestLevels::TestZidivuvIrir ? Clock::Now().AddDays(TestLevels::localDay) : UnbiasedTime::UtcNow();
}

bool ZidivuvIrirManager::IsEventLive() const {
    return PassRules::IsLive(UnlockManager::MaxLevelUnlocked(), UnlockManager::ZIDIVUV_IRIR_UNLOCK_LEVEL, Now().Day(),
                             EventEndDate(), EventStartDate);
}

int ZidivuvIrirManager::EventEndDate() const {
    const DateTime now = Now();
    return DateTime::DaysInMonth(now.Year(), now.Month());
}

DateTime ZidivuvIrirManager::EventEndTime() const {
    const DateTime now = Now();
    // On 10 April at 12:00:00 this is 30 April 23:59:59, which leaves 20 days and 11:59:59.
    return DateTime(now.Year(), now.Month(), EventEndDate(), 23, 59, 59, now.Kind());
}

bool ZidivuvIrirManager::IsCurrentTierReady() const {
    return PassRules::IsTierReady(IsPassPurchased(), Now().Day(), EventStartDate, CurrentTier());
}

DateTime ZidivuvIrirManager::GetDayFromTier(int tier) const {
    const DateTime now = Now();
    // Tier 5 falls on day 6. The clamp keeps the date valid: tier 39 would give day 40 and is held
    // at the month's last day.
    const int day = std::clamp(tier + EventStartDate - 1, 1, EventEndDate());
    return DateTime(now.Year(), now.Month(), day, 0, 0, 0, now.Kind());
}

bool ZidivuvIrirManager::IsFreeRewardCollectedForTier(int tier) const {
    return Holds(playerProgress.TierIdsForCollectedFreeRewards, tier);
}

bool ZidivuvIrirManager::IsPaidRewardCollectedForTier(int tier) const {
    return Holds(playerProgress.TierIdsForCollectedPaidRewards, tier);
}

bool ZidivuvIrirManager::IsRewardAvailable() const {
    return IsEventLive() && PassRules::IsRewardWaiting(playerProgress, IsCurrentTierReady());
}

std::string ZidivuvIrirManager::GetEventName() const {
    return Pass_Constants::GetSeasonName(playerProgress.CurrentSeasonMonth);
}

bool ZidivuvIrirManager::IsAnimatedCharacterAvailbl() const {
    const int avatar = QelSetting::Instance()->userSetting.AnimatedAvtaarId;
    // NO_ANIMATED_CHARACTER, 100, lies just below the accepted range, so the reset in
    // StartNewSeason makes this false until another avatar is chosen.
    return IsEventStarted() && IsPassPurchased() && avatar >= 101 && avatar <= 106;
}

void ZidivuvIrirManager::AddStars(int level, int stars) {
    // Stars won before StartEvent has run are not counted, even in a live season.
    if (!IsEventLive() || !playerProgress.IsEventStartNotified)
        return;
    PreviousLevelPassStarAdded = true;
    // Has to read LevelStarsMap before the next line overwrites the level's earlier count. The
    // tester's factor touches the total alone, so the map keeps the real count.
    const int amount = PassRules::StarsToAdd(playerProgress.LevelStarsMap, level, stars);
    playerProgress.LevelStarsMap[level] = stars;
    playerProgress.TotalStarsCollected += TestLevels::AddDummyStars ? amount * DUMMY_STAR_FACTOR : amount;
}

// Records the tier and tells the listeners; the gifts themselves are not given here. A tier
// recorded twice does not change what Holds answers.
void ZidivuvIrirManager::CollectFreeReward(int tier) {
    playerProgress.TierIdsForCollectedFreeRewards.push_back(tier);
    OnRewardCollected.Raise();
}

void ZidivuvIrirManager::CollectPaidReward(int tier) {
    playerProgress.TierIdsForCollectedPaidRewards.push_back(tier);
    OnRewardCollected.Raise();
}

void ZidivuvIrirManager::UnlockNewTier() {
    auto& progress = playerProgress;
    ++progress.CurrentTier;
    // Reaching tier 40 ends the track: stars, target and times stay as they are, and OnTierChange
    // is not raised.
    if (progress.CurrentTier >= PassRules::TOTAL_TIERS)
        return;
    // Pays for the finished tier and carries the surplus over: 23 stars against a target of 20
    // leave 3. It must run before the target is replaced below. The step from tier 0 to 1 deducts
    // nothing.
    if (progress.CurrentTier >= 2)
        progress.TotalStarsCollected -= progress.CurrentTierStarsTarget;
    const DateTime now = UnbiasedTime::UtcNow();
    // MinValue means that no unlock has been timed yet; measured from it, the first entry would
    // span many centuries.
    if (progress.LastTierUnlockTime != DateTime::MinValue())
        progress.TierCompletedInHours.push_back(static_cast<float>((now - progress.LastTierUnlockTime).TotalHours()));
    progress.LastTierUnlockTime = now;
    // Uses the list of hours, so the time of the tier just finished has to be added first.
    progress.CurrentTierStarsTarget = GetTargetStars();
    OnTierChange.Raise(progress.CurrentTier);
}

int ZidivuvIrirManager::GetTargetStars() {
    return PassRules::NextTarget(playerProgress.CurrentTierStarsTarget, playerProgress.TierCompletedInHours);
}

void ZidivuvIrirManager::OnPassPurchaseSuccess() {
    auto& progress = playerProgress;
    progress.IsPassPurchased = true;
    progress.PassPurchaseOnTier = progress.CurrentTier;
    // Tier 0's paid reward is marked as collected at once, because the purchase bonus is handed
    // out separately.
    progress.TierIdsForCollectedPaidRewards.push_back(0);
    // The purchase pop-up flies the bonus from its own icons when it is open; otherwise they are given here, so that a
    // purchase that arrives late or is restored keeps them.
    if (!Pass_PurchasePopUp::IsAnyOpen()) {
        const auto gifts = GiftManager::Instance();
        gifts->GiveZidivuvIrirGift(GiftReward(GiftType::SPLASH, 1, ReasonLabel::ZidivuvIrirReward));
        gifts->GiveZidivuvIrirGift(GiftReward(GiftType::THUNDER_BUBBLE, 2, ReasonLabel::ZidivuvIrirReward));
    }
    // Raised after the record is complete, since listeners such as the tiers pop-up ask
    // IsPassPurchased again.
    OnRewardCollected.Raise();
    OnPassPurchased.Raise();
    SaveLocal();
}

bool ZidivuvIrirManager::CanShowEventEndPopUp() {
    // Worked out afresh, as collecting the last reward can make the pop-up due without a scene
    // load.
    CheckForEventEndPopUp();
    return ShowEventEndPopUp;
}

void ZidivuvIrirManager::CheckForEventEndPopUp() {
    const auto& progress = playerProgress;
    // Free and paid endings have their own flags. A free player who has seen the end and then buys
    // the pass is due it again, once no reward is waiting.
    const bool shown = progress.IsPassPurchased ? progress.IsEventEndNotified : progress.IsEventEndNotifiedFree;
    ShowEventEndPopUp = UnlockManager::MaxLevelUnlocked() >= UnlockManager::ZIDIVUV_IRIR_UNLOCK_LEVEL &&
                        progress.CurrentSeasonMonth != 0 && progress.CurrentTier == PassRules::TOTAL_TIERS &&
                        !IsRewardAvailable() && !shown;
}

void ZidivuvIrirManager::CheckForNewEvent() {
    // A new season would replace the record that the end pop-up still depends on, so it waits
    // until a later check finds the pop-up no longer due.
    if (ShowEventEndPopUp)
        return;
    const DateTime now = Now();
    if (!PassRules::BeginsSeason(playerProgress, now.Year(), now.Month()))
        return;
    StartNewSeason(now.Month(), EventEndTime());
    ScheduleZidivuvIrirNotification();
}

void ZidivuvIrirManager::StartNewSeason(int month, DateTime endDate) {
    PassRules::BeginSeason(playerProgress, endDate.Year(), month, endDate);
    // A chosen animated avatar belongs to its season.
    QelSetting::Instance()->userSetting.AnimatedAvtaarId = NO_ANIMATED_CHARACTER;
}

std::string ZidivuvIrirManager::MonthLabel() const {
    return "Month_" + std::to_string(playerProgress.CurrentSeasonMonth);
}

void ZidivuvIrirManager::StartEvent(Ref<SceneObject> parent) {
    ShowZidivuvIrirStartPopUp(parent);
    auto& progress = playerProgress;
    progress.IsEventEndNotified = false;
    progress.CurrentTierStarsTarget = PassRules::FIRST_TARGET;
    // Has to be set before OnEventStart is raised: IsEventStarted depends on it, and so does the
    // time left on the map button.
    progress.IsEventStartNotified = true;
    progress.IsEventEndNotifiedFree = false;
    OnEventStart.Raise();
    QelGoogleAnalytics::Instance()->SendEventHit(ANALYTICS_CATEGORY, "EventStart", MonthLabel());
    SaveLocal();
}

void ZidivuvIrirManager::FinishEvent(Ref<SceneObject> parent) {
    ShowZidivuvIrirEndPopUp(parent);
    if (IsPassPurchased()) {
        // Set at once, so that a check within the one-second delay does not find the pop-up due
        // again; the event, the analytics hit and the save follow after it.
        playerProgress.IsEventEndNotified = true;
        CallAfter(FINISH_DELAY_SECONDS, [this] {
            OnEventEnd.Raise();
            QelGoogleAnalytics::Instance()->SendEventHit(ANALYTICS_CATEGORY, "EventFinish", MonthLabel());
            SaveLocal();
        });
    } else {
        // No OnEventEnd is raised on this branch, so the map button is not hidden by it and the
        // pass can still be bought.
        playerProgress.IsEventEndNotifiedFree = true;
        SaveLocal();
    }
}

void ZidivuvIrirManager::ShowZidivuvIrirStartPopUp(Ref<SceneObject> parent) {
    const auto popup = QelExtensions::OpenUnder(PopUpAssetLoader::GetZidivuvIrirEventStartPopup(), parent);
    if (const auto view = popup ? popup->GetComponent<Pass_InfoPopUp>() : nullptr)
        view->ShowEventStartPopUp(true);
}

void ZidivuvIrirManager::ShowZidivuvIrirEndPopUp(Ref<SceneObject> parent) {
    const auto popup = QelExtensions::OpenUnder(PopUpAssetLoader::GetZidivuvIrirEventEndPopup(), parent);
    if (const auto view = popup ? popup->GetComponent<Pass_InfoPopUp>() : nullptr)
        view->ShowEventEndPopUp();
}

void ZidivuvIrirManager::ShowZidivuvIrirPurchasePopUp() {
    if (!IsEventLive() || IsPassPurchased())
        return;
    Ref<SceneObject> parent;
    const int scene = Scenes::Active()->index;
    if (scene == Constants::Levels::GAME && GameSceneController::HasInstance())
        parent = GameSceneController::Instance()->zidivuvirirTransform;
    else if (scene == Constants::Levels::MAP && ShowAdPopup::HasInstance())
        parent = ShowAdPopup::Instance()->CatchTheThiefPopUpParent;
    // Elsewhere there is no place for it.
    if (!parent)
        return;
    // Sent only after a parent is found, so requests from other scenes are not counted.
    QelGoogleAnalytics::Instance()->SendEventHit(ANALYTICS_CATEGORY, "PurchasePopUp", MonthLabel());
    const auto popup = QelExtensions::OpenUnder(PopUpAssetLoader::GetZidivuvIrirPurchasePopup(), parent);
    if (const auto view = popup ? popup->GetComponent<Pass_PurchasePopUp>() : nullptr)
        view->Show();
}

void ZidivuvIrirManager::ScheduleZidivuvIrirNotification() {
    if (UnlockManager::MaxLevelUnlocked() < UnlockManager::ZIDIVUV_IRIR_UNLOCK_LEVEL)
        return;
    // Only one id is remembered, so the old notification has to be cancelled before its id is
    // overwritten.
    CancelNotification();
    const DateTime now = UnbiasedTime::Now();
    // Starting from the 1st, December rolls over to January of the next year. On 15 April at 18:30
    // the notification is due on 2 May at 18:30, 17 days or 1,468,800 seconds later.
    const DateTime month = DateTime(now.Year(), now.Month(), 1).AddMonths(1);
    const DateTime due(month.Year(), month.Month(), EventStartDate, now.Hour(), now.Minute(), now.Second());
    const int seconds = (due - now).WholeSeconds();
    notificationId = LocalNotifications::Instance()->ScheduleZidivuvIrir(seconds);
}

void ZidivuvIrirManager::CancelNotification() {
    // Does nothing if no notification has been scheduled or the notification service does not
    // exist.
    if (notificationId && LocalNotifications::HasInstance())
        LocalNotifications::Instance()->CancelLocalNotification(*notificationId);
}

} // namespace zorbel
