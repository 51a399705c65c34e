/*
 * Fills the part of the pre-level pop-up that depends on the live event. SetPlayPopup resets the
 * content roots, picks a layout from the current event or the queued level, and then sets the
 * banner and title of the level's goal. Opening a chest runs the same path again, so the view
 * follows the changed model. LiveOpsTimer, looked up on the same object, keeps the time left up to
 * date and puts the plain layout back once the dialog has closed.
 */
#include "events/liveops/LiveOpsView.h"

#include "events/crownrush/CrownRushManager.h"
#include "events/liveops/LiveOpsManager.h"
#include "events/liveops/LiveOpsScreens.h"
#include "foundation/ui/text/QelText.h"
#include "foundation/ui/widgets/ProgressBar_Controller.h"
#include "foundation/utility/QelExtensions.h"
#include "gamedata/levels/GlobalData.h"
#include "localization/TextStrings.h"
#include "platform/ui/Image.h"
#include "shell/SpriteLoader.h"
#include "shell/assets/QelAssetBundleManager.h"
#include "shell/map/LevelSelectController.h"
#include "shell/map/prelevel/PreLevelPopUp.h"
#include "shell/map/worlds/MapSpriteLoader.h"

#include <algorithm>

namespace zorbel {

COMPONENT(LiveOpsView);
COMPONENT(LiveOpsTimer);

namespace {

constexpr const char* FRENZY_BANNER = "FeedingFrenzyBanner.png";
/// The least that a bar shows of an event just begun.
constexpr float SLIVER = 0.5f;

using Banners = MapSpriteLoader::PlayPopUpBanners;

/// The banner and the title of a level's goal: the first row that the level matches.
struct GoalRow {
    bool (*matches)(int level);
    // Names a slot in the loader's banner set, not a sprite, so the table needs no loader when it
    // is built. The sprite is read when the banner is set.
    Sprite Banners::* banner;
    TextId title;
};

// Order matters: a level that matches several rows takes the first of them. The last row accepts
// every level and has to stay last, since a row after it would never be reached.
const GoalRow GOAL_ROWS[] = {
    {&GlobalData::IsDragonDoubleBossLevel, &Banners::defeatBossBanner, TextId::ID_DEFEAT_YETI},
    {&GlobalData::IsDragonMiniBossLevel, &Banners::defeatMiniBossBanner, TextId::ID_DEFEAT_GROWLER},
    {&GlobalData::IsDragonLevel, &Banners::defeatMinionBanner, TextId::ID_DEFEAT_MINION},
    {&GlobalData::IsLeadTheButterflyLevel, &Banners::leadTheButterfly, TextId::ID_LEAD_THE_BUTTERFLY},
    {&GlobalData::IsBigBirdLevel, &Banners::bigBirdBanner, TextId::ID_THREE_BUBBLE_RESCUABLE},
    {&GlobalData::IsSweetRushLevel, &Banners::sweetRushBanner, TextId::ID_EVENT_TITLE_SWEETRUSH},
    {&GlobalData::IsBabyRescueLevel, &Banners::babyRescueBanner, TextId::ID_EVENT_TITLE_BABYRESCUE},
    {&GlobalData::IsPenguinTreatLevel, &Banners::penguinTreatBanner, TextId::ID_EVENT_TITLE_PENGUINTREAT},
    {&GlobalData::IsRescueReindeerLevel, &Banners::babyElkRescue, TextId::ID_EVENT_TITLE_BABYRESCUE},
    {&GlobalData::IsFlyAwayBirdsLevel, &Banners::rescueBirdsBanner, TextId::ID_RESCUE_FLYING_BIRD},
    {&GlobalData::IsRescueNewDavedLevel, &Banners::rescueNewDavedBanner, TextId::ID_RESCUE_VOVUDO},
    {&GlobalData::IsNewPenguinTreatLevel, &Banners::newDavedTreatBanner, TextId::ID_EVENT_TITLE_PENGUINTREAT},
    {&GlobalData::IsDecorateTheSnowManLevel, &Banners::snowMan, TextId::DECORATE_THE_SNOWMAN},
    {&GlobalData::IsIceCreamLevel, &Banners::iceCream, TextId::ID_ICECREAMMODE_HEADER},
    {[](int) { return true; }, &Banners::rescueVovudoBanner, TextId::ID_RESCUE_VOVUDO},
};

/// A bar of an event's count: the count wraps past the goal, and never shows less than a sliver.
float EventBarValue(int collected, int target, bool sliver) {
    // The divisor is one more than the goal, so a full count still shows full: 25 % 26 is 25,
    // while 26 % 26 falls back to 0. A goal of 0 or less divides by 1.
    const float value = static_cast<float>(collected % (std::max(target, 0) + 1));
    // With a goal of 6, a count of 0 becomes 0.5 and fills about a twelfth of the bar.
    return sliver && value < 1 ? SLIVER : value;
}

void Show(const MaybeRef<Image>& image, const Sprite& sprite) {
    if (image)
        image->sprite = sprite;
}

} // namespace

// The reset of the three roots comes first because the key rush and plain layouts do not touch
// them and rely on the default one being on. The event is checked for being live as well as
// present, since one that has ended can still be the current event. A live event goes before the
// level's own mode.
void LiveOpsView::SetPlayPopup() {
    DefaultContent->SetActive(true);
    FeedFrenzyContent->SetActive(false);
    PuzzleQuestContent->SetActive(false);
    const auto liveOps = LiveOpsManager::Instance();
    const auto* current = liveOps->GetCurrentEvent();
    const int level = LevelSelectController::QueuedLevel;
    if (current && current->IsLive())
        SetPopupUI(current->Type);
    else if (GlobalData::IsCollectibleLevel(level))
        SetPopUpUIForGameMode(level);
    else
        SetPopupUI(LiveEvent::None);
    // Runs for each layout, also where the event's content hides the banner and title, so both are
    // right when they are shown again.
    SetBanner(level);
}

void LiveOpsView::ShowTimer(bool shown) {
    // The timer is optional; without one there is no text to switch.
    if (const auto timer = Owner().GetComponent<LiveOpsTimer>())
        timer->TimerText->Owner().SetActive(shown);
}

// Lays out one kind of event, or the plain pop-up for None. Each case switches its own objects on
// and off, and all of them end by refreshing the crown.
void LiveOpsView::SetPopupUI(LiveEvent type) {
    const auto liveOps = LiveOpsManager::Instance();
    switch (type) {
    case LiveEvent::PuzzleQuest: {
        DefaultContent->SetActive(false);
        FeedFrenzyContent->SetActive(false);
        PuzzleQuestContent->SetActive(true);
        const int collected = LiveOpsScreens::Collected(), target = LiveOpsScreens::Target();
        LiveOpsScreens::SetBar(*PuzzleQuestProgressionSlider, 0, static_cast<float>(target),
                               EventBarValue(collected, target, true));
        // Part 0 appears with the first one banked, so a count of 3 shows parts 0, 1 and 2.
        for (std::size_t part = 0; part < puzzleParts.size(); ++part)
            puzzleParts[part]->SetActive(collected >= static_cast<int>(part) + 1);
        currentParts->Set(fmt::format("{}/{}", collected, target));
        // The claim button and the banner take turns: at 5 of 6 the banner shows, at 6 of 6 the
        // button.
        puzzleQuestClaim->SetActive(collected >= target);
        puzzleBanner->SetActive(collected < target);
        break;
    }
    case LiveEvent::FeedingFrenzy: {
        DefaultContent->SetActive(false);
        PuzzleQuestContent->SetActive(false);
        FeedFrenzyContent->SetActive(true);
        const int target = liveOps->GetFrenzyFoodItemsTarget();
        // Capped here, so the bar does not wrap and the text never passes the goal. Unlike the
        // other two bars, this one is empty at 0.
        const int food = std::min(liveOps->GetFrenzyFoodItemsCollected(), target);
        LiveOpsScreens::SetBar(*FeedFrenzyProgressionSlider, 0, static_cast<float>(target),
                               EventBarValue(food, target, false));
        FoodItemsCollected->Set(fmt::format("{}/{}", food, target));
        FeedFrenzyBanner->sprite = QelAssetBundleManager::Instance()->GetSpriteFromEventsPopupBundle(FRENZY_BANNER);
        FeedFrenzyDish->sprite = liveOps->GetFrenzyFinalDishSprite();
        FeedFrenzyCollectible->sprite = liveOps->GetFrenzyDIshItemsSprite();
        break;
    }
    case LiveEvent::KeyRush: {
        ShowTimer(true);
        // The key content replaces the goal's title and banner within the default content, which
        // stays on.
        gameModeTitle->Owner().SetActive(false);
        banner->Owner().SetActive(false);
        KeyRushContent->SetActive(true);
        // The count is not capped: 27 keys with a goal of 25 read 27/25, and the chest can be
        // claimed.
        const int collected = LiveOpsScreens::Collected(), target = LiveOpsScreens::Target();
        LiveOpsScreens::SetBar(*KeyProgressionSlider, 0, static_cast<float>(target),
                               EventBarValue(collected, target, true));
        CurrentKeysCollected->Set(fmt::format("{}/{}", collected, target));
        ClaimButton->SetActive(collected >= target);
        break;
    }
    case LiveEvent::None:
        ShowTimer(false);
        gameModeTitle->Owner().SetActive(true);
        banner->Owner().SetActive(true);
        KeyRushContent->SetActive(false);
        // The three selection images go back to the tick, each only if it is assigned.
        Show(ThunderPowerUpSelectionImage, Tick);
        Show(SplashPowerupSelectionImage, Tick);
        Show(ArrowPowerupSelectionImage, Tick);
        break;
    }
    SetPowerups();
}

// The level is not needed here, as SetBanner picks its picture and title afterwards.
void LiveOpsView::SetPopUpUIForGameMode(int /*level*/) {
    ShowTimer(false);
    gameModeTitle->Owner().SetActive(true);
    banner->Owner().SetActive(true);
    KeyRushContent->SetActive(false);
    SetPowerups();
}

void LiveOpsView::SetBanner(int level) {
    // The catch-all row guarantees a match, so the result is used without comparing it to the end.
    const auto row = std::ranges::find_if(GOAL_ROWS, [level](const GoalRow& goal) { return goal.matches(level); });
    if (MapSpriteLoader::HasInstance())
        banner->sprite = MapSpriteLoader::Instance()->playPopUpBanners.*(row->banner);
    gameModeTitle->Set(TextStrings::Get(row->title));
}

void LiveOpsView::SetPowerups() {
    const auto popup = Owner().GetComponentInParent<PreLevelPopUp>();
    if (!popup)
        return;
    const auto crownRush = CrownRushManager::Instance();
    const int streak = crownRush->CrownRushCurrentStreak;
    // Streaks 1 to 3 become crowns 0 to 2; a streak outside that range, or a crown rush that is
    // not live, passes -1.
    popup->SetCrown(crownRush->IsLive() && streak >= 1 && streak <= 3 ? streak - 1 : -1);
}

// The chest must be opened first, because the redraw reads the new goal. With 27 keys the text
// goes from 27/25 to 27/50 and the claim button disappears. After a puzzle's chest the event is
// over, and another layout is chosen.
void LiveOpsView::OpenKeyEventChest() {
    LiveOpsScreens::OpenKeyChest();
    SetPlayPopup();
}

void LiveOpsTimer::QelUpdate() {
    QelUpdater::QelUpdate();
    if (!LiveOpsManager::HasInstance())
        return;
    const auto liveOps = LiveOpsManager::Instance();
    const TimeSpan left = liveOps->GetCurrentEventRemainingTime();
    // The text is left alone when the player takes no part or the time left is negative, which is
    // how the manager reports that no event is live.
    if (liveOps->GetCurrentEvent() && left.Ticks() >= 0)
        TimerText->Set(TextStrings::Get(TextId::ID_TOURNEY_REFRESH_STATUS) + " " + QelExtensions::ToQelString(left));
}

void LiveOpsTimer::ClosePopup() {
    const auto popup = Owner().GetComponentInParent<PreLevelPopUp>();
    if (!popup)
        return;
    // The layout changes only after the dialog has closed. By then the timer or its view may be
    // gone, so both are checked before use.
    popup->ClosePlayDialog([self = Ref(this)] {
        if (self && self->LiveOpsView)
            self->LiveOpsView->SetPopupUI(LiveEvent::None);
    });
}

} // namespace zorbel
