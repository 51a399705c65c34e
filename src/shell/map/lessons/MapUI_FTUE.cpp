/*
 * Runs the tour of the bottom bar as a chain of steps, and points out the village tab. Two inputs
 * move the tour on: the okay button, read against `currentStep`, and the selection of a tab. Its
 * path is welcome, rewards, the flight to the store tab, the store, back to the map, the gift, and
 * `FinishTutorial`. The village tab instead leaves a one-time callback in `nextSelection`. Both
 * write the static `IsFTUEFinished`, and each keeps a stored preference so that it is not shown
 * again.
 */
#include "shell/map/lessons/MapUI_FTUE.h"

#include "foundation/QelLog.h"
#include "foundation/input/DisableQelEscape.h"
#include "foundation/utility/QelRandom.h"
#include "gamedata/config/AppConfig.h"
#include "gamedata/config/QelFireConfig.h"
#include "gamedata/progress/UnlockManager.h"
#include "platform/storage/Prefs.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"
#include "rewards/GiftManager.h"
#include "services/analytics/QelGoogleAnalytics.h"
#include "shell/map/scroll/PanelButton.h"
#include "shell/map/scroll/ScrollButtonGroup.h"
#include "shell/map/scroll/TouchScroller.h"
#include "store/screens/StoreUIController.h"
#include "village/home/RaidTutorial.h"
#include "village/raid/RaidController.h"

#include <charconv>

namespace zorbel {

COMPONENT(MapUI_FTUE);

namespace {

// The first delay must stay the shorter. On reaching the village the tabs go off after 0.1 s and
// `PointAtMap` turns the map's tab on again after 0.2 s; the other way round that tab would end up
// disabled.
constexpr float TABS_OFF_DELAY = 0.1f, NEXT_MESSAGE_DELAY = 0.2f;
/// The dim lets the store be used, or holds the map while the gift is handed over.
constexpr float DIM_CLEAR = 0.01f, DIM_HELD = 0.4f;

/// The numbers of a dotted version of two to four parts, or nothing.
std::optional<std::vector<int>> ParseVersion(const std::string& text) {
    // "7.0" gives {7, 0}. "7" fails for having one part, "7..1" because no number follows the
    // first dot, and a negative or overflowing part is refused as well. An empty text never enters
    // the loop and fails on the count.
    std::vector<int> parts;
    const char* at = text.data();
    const char* end = at + text.size();
    while (at < end) {
        int part = 0;
        const auto [next, error] = std::from_chars(at, end, part);
        if (error != std::errc() || part < 0)
            return std::nullopt;
        parts.push_back(part);
        at = next;
        if (at < end && *at++ != '.')
            return std::nullopt;
        // The loop would end normally after a trailing dot, so without this test "7.0." would pass
        // as 7.0.
        if (at == end && text.back() == '.')
            return std::nullopt;
    }
    if (parts.size() < 2 || parts.size() > 4)
        return std::nullopt;
    return parts;
}

} // namespace

void MapUI_FTUE::OnStart() {
    DisableFtueBtns();
    MapUI::Instance()->scrollButtonGroup->onButtonClicked.Add(this, &MapUI_FTUE::OnBarSelection);
}

bool MapUI_FTUE::IsLessThan(const std::string& current, const std::string& target) {
    // An unknown version is no error: it answers false without the log line that a malformed one
    // gets.
    if (current.empty() || target.empty())
        return false;
    // Parts compare as numbers from the left, so 6.9 is below 6.10, where comparing the texts
    // would say the opposite.
    const auto a = ParseVersion(current), b = ParseVersion(target);
    if (!a || !b) {
        QelLog::Error("Invalid version :{} , {}", current, target);
        return false;
    }
    // An absent part counts below any present one.
    return *a < *b;
}

// The tour of the bar

bool MapUI_FTUE::CanStartFTUE() {
    // An empty previous version makes `IsLessThan` false, so a player without a recorded older
    // build gets no tour.
    const bool due = Prefs::GetBool(PP_NEW_MAP_UI_FTUE_KEY, true) &&
                     IsLessThan(QelGoogleAnalytics::Instance()->PreviousBuildVersion, TOUR_BEFORE_VERSION) &&
                     UnlockManager::MaxLevelUnlocked() >= TOUR_FROM_LEVEL;
    if (!due) {
        IsFTUEFinished = true;
        return false;
    }
    StartFTUE();
    touring = true;
    IsFTUEFinished = false;
    return true;
}

void MapUI_FTUE::StartFTUE() {
    // Both components stay on the object until `FinishTutorial` destroys them, so any new way out
    // of the tour has to remove them too. Get-or-add keeps a second start from stacking another
    // pair.
    Owner().GetOrAddComponent<DisableTouchScroller>();
    Owner().GetOrAddComponent<DisableQelEscape>();
    ShowMsgPopUp(true);
    DisableFtueBtns();
    ShowWelcomeMsg();
}

void MapUI_FTUE::ShowWelcomeMsg() {
    currentStep = FTUE_Steps::WELCOME;
    ftuePopUp->ShowWelcomeMessage();
    DisableBottomBtns();
}

void MapUI_FTUE::OnOkay() {
    switch (currentStep) {
    case FTUE_Steps::WELCOME:
        // The reset comes first because it clears the text and disarms the button, which
        // `ShowRewardsMessage` then sets anew. That method also moves `currentStep` to REWARDS, so
        // the next okay starts the flight.
        ftuePopUp->Reset();
        ftuePopUp->ShowRewardsMessage();
        break;
    case FTUE_Steps::REWARDS: ftuePopUp->PlayFlyAnimForGiftSpinWheel(); break;
    case FTUE_Steps::COLLECT_FREE_REWARD: CollectFreeReward(); break;
    default: break;
    }
}

void MapUI_FTUE::OnBarSelection(int index) {
    if (touring)
        OnReachedNewPanel(index);
    // The village's tour waits in the village for its raid; a player who goes back to the map before it finds the
    // map's levels open again, which the tour held while it led him there.
    else if (static_cast<MapUI::Screen>(index) == MapUI::Screen::MAP)
        IsFTUEFinished = true;
    // The callback is taken out before it runs, so it fires once, and a new one that it might set
    // is not wiped afterwards.
    if (auto once = std::exchange(nextSelection, nullptr))
        once(index);
}

void MapUI_FTUE::SetDim(float alpha, bool catchesTouches) {
    blackBg->color = Color(0, 0, 0, alpha);
    blackBg->hitTarget = catchesTouches;
}

void MapUI_FTUE::OnReachedNewPanel(int index) {
    switch (static_cast<MapUI::Screen>(index)) {
    case MapUI::Screen::STORE:
        SetDim(DIM_CLEAR, false);
        DehighLightBtn(MapUI::Screen::STORE);
        DisableBottomBtnsAfter(TABS_OFF_DELAY);
        StoreUIController::Instance()->EnableScrolling(false);
        // The id is kept because the player may be back on the map before the 3 seconds are over;
        // the MAP case cancels the delay, or the message to go there would replace the one for the
        // gift.
        tweenId = Tween::Delay(this, GO_TO_MAP_DELAY, [this] { PointAtMap(); }).Id();
        break;
    case MapUI::Screen::RAID:
        currentStep = FTUE_Steps::GO_TO_VILLAGE;
        DehighLightBtn(MapUI::Screen::RAID);
        DisableBottomBtnsAfter(TABS_OFF_DELAY);
        Tween::Delay(this, NEXT_MESSAGE_DELAY, [this] { PointAtMap(); });
        break;
    case MapUI::Screen::MAP:
        // During the welcome step a selection of the map is not the return from the store or the
        // village, and must not jump ahead to the gift.
        if (currentStep == FTUE_Steps::WELCOME)
            return;
        StoreUIController::Instance()->EnableScrolling(true);
        SetDim(DIM_HELD, true);
        currentStep = FTUE_Steps::COLLECT_FREE_REWARD;
        DehighLightBtn(MapUI::Screen::MAP);
        Tween::Cancel(std::exchange(tweenId, std::nullopt));
        Tween::Delay(this, NEXT_MESSAGE_DELAY, [this] {
            DisableBottomBtns();
            ftuePopUp->ShowFreeRewardMessage();
        });
        break;
    default: break;
    }
}

void MapUI_FTUE::PointAtMap() {
    currentStep = FTUE_Steps::GO_TO_VILLAGE;
    HighLightBtn(MapUI::Screen::MAP);
    ShowMsgPopUp(true);
    ftuePopUp->ShowGoToVillageMessage();
}

void MapUI_FTUE::CollectFreeReward() {
    ftuePopUp->Reset();
    const int coins = QelRandom::pickRandom(AppConfig::GoldGiftRewardedVideo);
    // The tour ends in the callback, not here, so the map stays held until the gift calls back.
    // The captured reference is tested because the tour's object may be gone by then.
    GiftManager::Instance()->GiveGift(GiftReward(GiftType::GEMS, coins, ReasonLabel::RewardedVideo), std::nullopt,
                                      [tour = Ref(this)] {
                                          if (tour)
                                              tour->FinishTutorial();
                                      });
    ftuePopUp->Hide();
}

void MapUI_FTUE::FinishTutorial() {
    // Cleared first, so that later selections no longer count as steps of the tour.
    touring = false;
    ShowMsgPopUp(false);
    if (const auto blocker = GetComponent<DisableTouchScroller>())
        DestroyNow(blocker);
    if (const auto escape = GetComponent<DisableQelEscape>())
        DestroyNow(escape);
    DisableFtueBtns();
    EnableBottomBtns();
    // Has to follow `EnableBottomBtns`, which would turn this tab on again. The tour ends on the
    // map, so its own tab has nowhere to lead.
    Tab(MapUI::Screen::MAP)->DisableBtn(true);
    // Written only at the end: a tour broken off halfway is offered again while its other
    // conditions hold.
    Prefs::SetBool(PP_NEW_MAP_UI_FTUE_KEY, false);
    IsFTUEFinished = true;
    TouchScroller::Enabled = true;
}

// The village tab

bool MapUI_FTUE::CanShowRaidUnlock() {
    // Any player past the village's opening level whose tour is still to come is led to the tab, however far on.
    if (!QelFireConfig::ENABLE_RAID() || UnlockManager::MaxLevelUnlocked() <= RAID_AFTER_LEVEL ||
        !Prefs::GetBool(PP_FTUE_RAID, true)) {
        // Level 54 still ends here; 55 is the first to go on.
        IsFTUEFinished = true;
        return false;
    }
    const bool pending = RaidController::HasInstance() && RaidController::Instance()->IsBaseTutorialPending();
    IsFTUEFinished = !pending;
    return pending;
}

void MapUI_FTUE::RaidUnlocked() {
    // All tabs go off before the village's is highlighted, because highlighting turns that one on
    // again; in the reverse order it would be locked too.
    DisableBottomBtns();
    if (MapUI::Instance()->IsMapUIActive())
        HighLightBtn(MapUI::Screen::RAID);
    // Whichever tab is selected next, the preference is cleared, and `CanShowRaidUnlock` answers
    // false from then on. The highlight goes only if it was the village's tab.
    nextSelection = [this](int index) {
        if (static_cast<MapUI::Screen>(index) == MapUI::Screen::RAID)
            DehighLightBtn(MapUI::Screen::RAID);
        Prefs::SetBool(PP_FTUE_RAID, false);
    };
}

void MapUI_FTUE::RaidUnlockFinish(Action onComplete) {
    DisableBottomBtns();
    if (MapUI::HasInstance() && MapUI::Instance()->IsRaidUIActive()) {
        HighLightBtn(MapUI::Screen::MAP);
        MapUI::Instance()->scrollButtonGroup->EnableButton(true);
    }
    // Replaces a callback of `RaidUnlocked` that has not fired yet. `onComplete` may be empty, and
    // runs on the next selection of any tab, not just the map's.
    nextSelection = [this, onComplete = std::move(onComplete)](int index) {
        if (onComplete)
            onComplete();
        if (static_cast<MapUI::Screen>(index) == MapUI::Screen::MAP)
            DehighLightBtn(MapUI::Screen::MAP);
    };
}

bool MapUI_FTUE::IsRaidTutorialActive() {
    if (UnlockManager::MaxLevelUnlocked() <= RAID_AFTER_LEVEL)
        return false;
    // Each singleton is checked before use, so this can be asked when the map or the village is
    // not loaded.
    const bool overlay =
        HasInstance() && Instance()->raidTutorialOverlay && Instance()->raidTutorialOverlay->IsActive();
    const bool village = MapUI::HasInstance() && MapUI::Instance()->IsRaidUIActive() && RaidTutorial::HasInstance() &&
                         RaidTutorial::Instance()->IsFTUEActive();
    return overlay || village;
}

void MapUI_FTUE::FinishRaidTutorial() {
    Prefs::SetBool(PP_FTUE_RAID, false);
}

// The tabs

Ref<PanelButton> MapUI_FTUE::Tab(MapUI::Screen screen) const {
    // The screen's number is the index, so the list needs an entry for each screen asked for.
    return bottomBtns[static_cast<std::size_t>(screen)]->GetComponent<PanelButton>();
}

void MapUI_FTUE::HighLightBtn(MapUI::Screen screen) {
    bottomBtns[static_cast<std::size_t>(screen)]->HighlightBtn();
}

void MapUI_FTUE::DehighLightBtn(MapUI::Screen screen) {
    bottomBtns[static_cast<std::size_t>(screen)]->DehighlightBtn();
}

void MapUI_FTUE::DisableBottomBtns() {
    for (const auto& tab : bottomBtns)
        tab->GetComponent<PanelButton>()->DisableBtn(true);
}

void MapUI_FTUE::DisableBottomBtnsAfter(float seconds) {
    Tween::Delay(this, seconds, [this] { DisableBottomBtns(); });
}

void MapUI_FTUE::EnableBottomBtns() {
    for (const auto& tab : bottomBtns)
        tab->GetComponent<PanelButton>()->DisableBtn(false);
}

// Takes away only the glow, the hand and a tab's own canvas; whether a tab accepts taps is left to
// `DisableBottomBtns` and `EnableBottomBtns`.
void MapUI_FTUE::DisableFtueBtns() {
    for (const auto& tab : bottomBtns)
        tab->DehighlightBtn();
}

void MapUI_FTUE::ShowBottomBtnsGlow() {
    for (const auto& tab : bottomBtns)
        tab->ShowGlow();
    DehighLightBtn(MapUI::Screen::MAP);
}

// Depth is dropped, so the pictures that fly here end at z 0.
Vec3 MapUI_FTUE::GetShopBtnPos() const {
    const Vec3 at = shopBtnPosRef->Position();
    return {at.x, at.y, 0};
}

void MapUI_FTUE::ShowOpenRaidPanel() {
    currentStep = FTUE_Steps::OPEN_RAID;
    ftuePopUp->ShowOpenRaidMessage();
}

} // namespace zorbel
