/*
 * Keeps the love tale's run, a timed series of levels with stage gifts, and decides on the map
 * what the player sees next. InitializeLoveTales loads or starts the run through Initilize, then
 * picks one step: a restart offer, the intro, a waiting gift, the clear pop-up or the next level.
 * Gifts go from CheckForStageGift to the gift manager and back to OnGiftsAwarded. The methods
 * share `loveTaleEventData`, which is empty until Initilize has run, and changes to it last only
 * once Save has stored them.
 */
#include "story/lovetale/LoveTaleHandler.h"

#include "foundation/Constants.h"
#include "foundation/QelLog.h"
#include "foundation/storage/QelJsonConvert.h"
#include "foundation/time/UnbiasedTime.h"
#include "gamedata/config/QelFireConfig.h"
#include "gamedata/progress/UnlockManager.h"
#include "localization/TextStrings.h"
#include "platform/core/Clock.h"
#include "platform/core/Random.h"
#include "settings/tester/TestLevels.h"
#include "shell/QelLoading.h"
#include "story/lovetale/LoveTaleGiftManager.h"
#include "story/lovetale/LoveTaleMapUIHandler.h"

#include <algorithm>

namespace zorbel {

COMPONENT(LoveTaleHandler);

namespace {

constexpr float INFO_DELAY = 1;
constexpr float PLAY_POPUP_DELAY = 0.5f;
constexpr float PLAY_POPUP_AFTER_GIFT = 2;
constexpr float GIFT_DELAY = 2.5f;
constexpr int MIN_AD_GAP_MINUTES = 2;
constexpr int MAX_AD_GAP_MINUTES = 5;
constexpr int MAX_VIDEOS = 5;
/// Minutes that a tester's runs and waits last.
constexpr int TESTER_TIME = 3;

void Block(bool on) {
    if (LoveTaleMapUIHandler::HasInstance())
        LoveTaleMapUIHandler::Instance()->RayCastBlocker(on);
}

} // namespace

DateTime LoveTaleHandler::Now() {
    return UnbiasedTime::UtcNow();
}

// A tester's runs and waits last minutes.
TimeSpan LoveTaleHandler::RunLength() const {
    return TestLevels::loveTaleTest ? TimeSpan::FromMinutes(TESTER_TIME)
                                    : TimeSpan::FromHours(LoveTaleModel::RUN_HOURS);
}

TimeSpan LoveTaleHandler::WaitLength() const {
    return TestLevels::loveTaleTest ? TimeSpan::FromMinutes(TESTER_TIME)
                                    : TimeSpan::FromHours(LoveTaleModel::WAIT_HOURS);
}

// Changes the run in memory only; the caller has to save it.
void LoveTaleHandler::ResetRewardAndLevel() {
    if (!loveTaleEventData)
        return;
    loveTaleEventData->rewardStages = {};
    loveTaleEventData->levels = {};
    loveTaleEventData->currentLevelIndex = loveTaleEventData->currentRewardIndex = 0;
}

void LoveTaleHandler::UpdateSetForTesting(int set) {
    if (!loveTaleEventData)
        return;
    loveTaleEventData->currentRound = set;
    Save();
}

void LoveTaleHandler::Save() {
    if (loveTaleEventData)
        QelJsonConvert::SerializePlayerPrefs(LT_DATA_KEY, *loveTaleEventData);
}

void LoveTaleHandler::RefreshPause() {
    Save();
}

void LoveTaleHandler::OnDestroy() {
    // Delayed calls capture `this`, so none may remain once the handler is gone.
    CancelCalls();
}

bool LoveTaleHandler::IsEventUnlocked() const {
    return QelFireConfig::ENABLE_LOVETALES() && UnlockManager::MaxLevelUnlocked() >= MIN_LEVEL_TO_UNLOCK;
}

bool LoveTaleHandler::IsEventLive() const {
    const auto& data = loveTaleEventData;
    // Goes by the flags and not by the clock: a run past its EndTime stays live until SetEventEnd
    // marks it.
    return data && data->IsIntroShown && data->IsEventStarted && !data->IsEventEnd;
}

bool LoveTaleHandler::IsEventCleared() const {
    const auto& data = loveTaleEventData;
    return data && data->IsIntroShown && IsEventUnlocked() && data->ClearedLevels() == TOTAL_LEVEL;
}

bool LoveTaleHandler::IsEventFailed() const {
    const auto& data = loveTaleEventData;
    // Needs the end flag as well as missing levels, so a run still being played does not count as
    // failed.
    return data && data->IsIntroShown && IsEventUnlocked() && data->ClearedLevels() < TOTAL_LEVEL && data->IsEventEnd;
}

bool LoveTaleHandler::IsRightTimeToStartTheEventAgain() const {
    const auto& data = loveTaleEventData;
    // SetEventEnd clears IsEventStarted and sets the wait; until it has done so, a started run
    // cannot be replaced here.
    return data && data->WaitTimeForNextAppearance <= Now() && !data->IsEventStarted;
}

bool LoveTaleHandler::IsEventUnlockedAndReadytoShowInforPopup() const {
    return loveTaleEventData && !loveTaleEventData->IsIntroShown && IsEventUnlocked();
}

int LoveTaleHandler::GetStageIndex() {
    // Also refreshes the cached `stageIndex`, which GetStage overwrites from a level number
    // instead.
    stageIndex = loveTaleEventData ? loveTaleEventData->StageIndex() : 0;
    return stageIndex;
}

TimeSpan LoveTaleHandler::GetRemainingTime() const {
    // Turns negative once EndTime has passed, and is zero without a run.
    return loveTaleEventData ? loveTaleEventData->EndTime - Now() : TimeSpan();
}

TimeSpan LoveTaleHandler::GetRemainingWaitingTime() const {
    return loveTaleEventData ? loveTaleEventData->WaitTimeForNextAppearance - Now() : TimeSpan();
}

int LoveTaleHandler::GetPrice() const {
    const int restarts = loveTaleEventData ? loveTaleEventData->numberOfToundWithoutClearing : 0;
    // The price rises with the restarts up to the third entry and stays there: a count of 5 still
    // reads index 2.
    return loveTalePrices[std::clamp(restarts, 0, 2)];
}

bool LoveTaleHandler::IsAdsTimeCompleted() const {
    // A gap of 3 minutes needs more than 180 seconds. SetNextAdTime stamps the video with the same
    // Clock, whereas the run's own times come from Now(), so the two must not be mixed.
    return (Clock::Now() - lastVideoSeenTime).TotalSeconds() > adTimeGap * 60.0;
}

int LoveTaleHandler::GetPlayingLevel(int levelNumber) const {
    const auto& set = GetLevelsForThisRound();
    // Level numbers start at 1, hence the shift by one. A number out of range falls back to the
    // set's first level.
    return levelNumber >= 1 && levelNumber <= TOTAL_LEVEL ? set[levelNumber - 1] : set[0];
}

std::string LoveTaleHandler::GetStage(int levelNumber) {
    // Levels up to 3 belong to stage 0, 4 to 7 to stage 1 and the rest to stage 2. The text counts
    // from 1, so level 5 is shown as stage 2.
    stageIndex = levelNumber <= 3 ? 0 : levelNumber <= 7 ? 1 : 2;
    return TextStrings::Get(TextId::ID_LOVETALE_STAGE) + " " + std::to_string(stageIndex + 1);
}

std::string LoveTaleHandler::GetLevelString() const {
    return TextStrings::Get(TextId::ID_LEVEL) + " " + std::to_string(currentLevel) + DEVIDE_SYMBOL +
           std::to_string(TOTAL_LEVEL);
}

void LoveTaleHandler::Initilize() {
    // Stays false while the event is locked, so InitializeLoveTales tries again at its next call.
    IsInitilized = false;
    if (!IsEventUnlocked())
        return;
    IsInitilized = true;
    // With nothing stored a new run is started and saved at once, so a true IsInitilized goes with
    // a run being present.
    loveTaleEventData = QelJsonConvert::DeserializePlayerPrefs<std::optional<LoveTaleModel>>(LT_DATA_KEY);
    if (!loveTaleEventData)
        StartLoveTale();
}

bool LoveTaleHandler::InitializeLoveTales() {
    if (!IsInitilized)
        Initilize();
    if (!IsInitilized || !LoveTaleMapUIHandler::HasInstance())
        return false;
    FillLevels();
    if (loveTaleEventData) {
        if (loveTaleEventData->IsEventEnd && !IsRightTimeToStartTheEventAgain()) {
            // A run whose time ran out before its last stage is offered once again, for coins or videos.
            if (!IsEventFailed() || loveTaleEventData->IsEventFailedShown)
                return false;
            // Stored before the pop-up opens, so that the offer is not repeated at the next visit.
            loveTaleEventData->IsEventFailedShown = true;
            Save();
            LoveTaleMapUIHandler::Instance()->ShowRestartPopup();
            return true;
        }
        // Reached by an ended run whose wait is over, as the branch above has already returned for
        // those still waiting.
        if (IsRightTimeToStartTheEventAgain()) {
            StartLoveTale();
            return true;
        }
    }
    LoveTaleMapUIHandler::Instance()->InitilizationUI();
    auto& data = *loveTaleEventData;
    if (!data.IsIntroShown) {
        // The state is tested again after the delay because the map may have closed meanwhile. The
        // intro is marked as shown only when it really opens, so a player who leaves earlier still
        // gets it at a later visit.
        CallAfter(
            INFO_DELAY,
            [this] {
                if (!LoveTaleMapUIHandler::HasInstance() || !loveTaleEventData)
                    return;
                // The run's clock starts before the pop-up that shows it.
                AssigntimeData();
                loveTaleEventData->IsIntroShown = true;
                Save();
                LoveTaleMapUIHandler::Instance()->ShowInfoPopup();
            },
            cacheLoveTaleInfo);
        return true;
    }
    // Comes before the check for a finished run, so that a gift still owed is paid before the
    // clear pop-up.
    if (data.IsGiftAvailable()) {
        CheckForStageGift(GIFT_DELAY);
        onInitilized.Raise();
        return false;
    }
    if (data.IsAllRewardGiven()) {
        onEventClear.Raise();
        LoveTaleMapUIHandler::Instance()->ShowLoveTaleClearPopup();
        return true;
    }
    onPlayPopupRequired.Raise(PLAY_POPUP_DELAY);
    onInitilized.Raise();
    return false;
}

void LoveTaleHandler::StartLoveTale() {
    LoveTaleModel fresh;
    // The round is the one value carried over; levels, gifts and flags start afresh. The run's
    // times are set later by AssigntimeData, so the wait for the intro costs no playing time.
    fresh.currentRound = loveTaleEventData ? loveTaleEventData->currentRound : 0;
    fresh.IsEventStarted = true;
    loveTaleEventData = fresh;
    Save();
}

// Leaves saving to the caller, which sets the intro flag in the same step.
void LoveTaleHandler::AssigntimeData() {
    if (!loveTaleEventData)
        return;
    loveTaleEventData->StartTime = Now();
    loveTaleEventData->EndTime = Now() + RunLength();
}

void LoveTaleHandler::SetEventEnd() {
    if (!loveTaleEventData)
        return;
    auto& data = *loveTaleEventData;
    data.IsEventEnd = true;
    // IsRightTimeToStartTheEventAgain requires this flag to be off; left on, the next run would
    // never start, however long the wait.
    data.IsEventStarted = false;
    data.EndTime = Now();
    data.WaitTimeForNextAppearance = Now() + WaitLength();
    Save();
}

void LoveTaleHandler::ExitLoveTale() {
    lastLevelWon = false;
    isLevelLoadRequested = false;
    // A gift call still pending sees this flag and lifts the input block instead of opening a box.
    loveTaleInProgress = false;
    if (QelLoading::HasInstance())
        QelLoading::Instance()->ShowLevelLoadingEffect(Constants::Levels::MAP);
}

void LoveTaleHandler::MarkLevelComplete() {
    // The model reports whether this level completed a stage. Listeners run before Save, so they
    // see the new state in memory but not yet in storage.
    if (loveTaleEventData && loveTaleEventData->MarkLevelComplete())
        onStageClear.Raise();
    Save();
}

void LoveTaleHandler::ResetCurrentActiveStage() {
    if (loveTaleEventData) {
        loveTaleEventData->ResetCurrentActiveStage();
        QelLog::Info("Drop to level number : {}", loveTaleEventData->currentLevelIndex);
    }
    Save();
}

void LoveTaleHandler::ResetAndRestart() {
    QelLog::Info("ResetAndRestart entered");
    ResetAndRestartEvent();
    Save();
}

// Does not save; ResetAndRestart wraps it and does.
void LoveTaleHandler::ResetAndRestartEvent() {
    if (loveTaleEventData)
        loveTaleEventData->ResetAndRestart(Now(), RunLength(), WaitLength());
}

void LoveTaleHandler::WinLevelFasterForTesting() {
    MarkLevelComplete();
    if (QelLoading::HasInstance())
        QelLoading::Instance()->ShowLevelLoadingEffect(Constants::Levels::MAP);
}

void LoveTaleHandler::CheckForStageGift(float delay) {
    if (!loveTaleEventData)
        return;
    const int gift = loveTaleEventData->AvailableGift();
    if (gift < 0)
        return;
    // Input stays blocked from here through the delay and the opening. Both ways out must lift it
    // again: the early return below and OnGiftsAwarded.
    Block(true);
    CallAfter(
        delay,
        [this, gift] {
            if (!loveTaleInProgress || !loveTaleEventData || !LoveTaleGiftManager::HasInstance()) {
                Block(false);
                return;
            }
            giftigInProgress = true;
            onGiftingStart.Raise();
            // Marked and stored in the frame in which the box hands its gifts over, so that they are paid once.
            const auto handOver = [this] {
                if (loveTaleEventData)
                    loveTaleEventData->MarkRewardAsTaken();
                Save();
            };
            LoveTaleGiftManager::Instance()->OpenGiftBox(gift, handOver, [this] { OnGiftsAwarded(); });
        },
        cacheGiftAvailable);
}

void LoveTaleHandler::OnGiftsAwarded() {
    onGiftingEnd.Raise();
    giftigInProgress = false;
    Block(false);
    if (!loveTaleEventData)
        return;
    // While gifts remain, the tale goes on with the next level's pop-up; what follows is for the
    // last gift alone.
    if (!loveTaleEventData->IsAllRewardGiven()) {
        onPlayPopupRequired.Raise(PLAY_POPUP_AFTER_GIFT);
        return;
    }
    onEventClear.Raise();
    CallAfter(0, [this] {
        if (!LoveTaleMapUIHandler::HasInstance() || !loveTaleEventData)
            return;
        LoveTaleMapUIHandler::Instance()->ShowLoveTaleClearPopup();
        auto& data = *loveTaleEventData;
        data.WaitTimeForNextAppearance = Now() + WaitLength();
        // StartLoveTale carries the round over, so the increase reaches the next run. Setting the
        // counter below to 0 brings GetPrice back to its first entry.
        ++data.currentRound;
        data.numberOfToundWithoutClearing = 0;
        Save();
    });
}

void LoveTaleHandler::MarkMapVisited() {
    QelLog::Info("MarkMapVisited entered");
    // Kept in memory until some other step saves the run.
    if (loveTaleEventData)
        loveTaleEventData->IsMapVisted = true;
}

void LoveTaleHandler::IncreaseVideoCounter() {
    // The counter stops at 5 however many videos follow.
    if (loveTaleEventData)
        loveTaleEventData->videoAdCounter = std::clamp(loveTaleEventData->videoAdCounter + 1, 0, MAX_VIDEOS);
    Save();
}

void LoveTaleHandler::SetNextAdTime() {
    lastVideoSeenTime = Clock::Now();
    adTimeGap = Random::Range(MIN_AD_GAP_MINUTES, MAX_AD_GAP_MINUTES + 1);
}

void LoveTaleHandler::SetCurrentLevel(int level) {
    currentLevel = level;
    // GetStage sets `stageIndex` too, so level, stage text and stage index change together.
    currentStage = GetStage(level);
}

void LoveTaleHandler::SendLoveTalesLevelHitEvent(int balls, int score, const std::string& result, float duration) {
    // Only writes the values to the log.
    QelLog::Warn("Sending->  setNumber : {} currentLevel : {} origLevelNum : {} balls : {} score : {} duration : {} "
                 "resultValue : {}",
                 GetActiveGroupIndex(), currentLevel, GetPlayingLevel(currentLevel), balls, score, duration, result);
}

void LoveTaleHandler::SendLoveTalesEnteredEvent() {
    QelLog::Warn("SendLoveTalesEnteredEvent- > Player Entered on map first time or after restarting the level after "
                 "lose");
}

} // namespace zorbel
