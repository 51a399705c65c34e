/*
 * Draws the run's progress and plays the claim of a tier. The progress window reads its state from
 * the manager each time it is shown. The reward window is a chain: SetupUI fills the slots and
 * starts the chest's idle loop, a set number of loops leads to the claim animation, and its end
 * shows the gifts, closes the window and has the UI manager hand them over. The timer reads the
 * manager on its own and does not depend on either window.
 */
#include "events/buildoclock/BuildOClockWindows.h"

#include "events/buildoclock/BuildOClockManager.h"
#include "events/buildoclock/BuildOClockUIManager.h"
#include "foundation/ui/text/QelText.h"
#include "foundation/ui/tweens/PlaneTweener.h"
#include "foundation/utility/QelExtensions.h"
#include "foundation/utility/QelRandom.h"
#include "localization/TextStrings.h"
#include "platform/animation/Skeleton.h"
#include "platform/core/Log.h"
#include "platform/scene/RectTransform.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"
#include "rewards/QelGiftExtensions.h"

#include <algorithm>

namespace zorbel {

COMPONENT(BuildOClockProgressUI);
COMPONENT(BuildOClockRewardUI);
COMPONENT(BuildOClockIntroUI);
COMPONENT(BuildOClockTimer);

namespace {

constexpr float BAR_SECONDS = 0.2f;
constexpr float REWARD_GROW_SECONDS = 0.3f, CLOSE_AFTER_SECONDS = 1.4f;
constexpr float IDLE_SPEED = 1.5f;
constexpr const char* IDLE = "Idle";
constexpr const char* CLAIMED = "Claimed";
constexpr int LAST_TIER = 6;
// From this many minutes the plural text is used: 60 minutes show 1 with the singular row, 120
// show 2 with the plural.
constexpr int HOURS_FROM_MINUTES = 120;

/// The appreciations of a finished house, read once.
const std::vector<std::string>& Appreciations() {
    // A local static is filled on the first call, so the texts are not requested while the
    // program's static objects are being set up.
    static const std::vector<std::string> lines{TextStrings::Get(TextId::ID_BUILD_O_CLOCK_APPRECIATION_1),
                                                TextStrings::Get(TextId::ID_BUILD_O_CLOCK_APPRECIATION_2),
                                                TextStrings::Get(TextId::ID_BUILD_O_CLOCK_APPRECIATION_3)};
    return lines;
}

void SetWidth(SceneObject& object, float width) {
    const auto rect = object.Rect();
    rect->SetSizeDelta(Vec2(width, rect->SizeDelta().y));
}

} // namespace

void BuildOClockProgressUI::Show() {
    Owner().SetActive(true);
    UpdateProgress();
    ShowProgress();
    tweener->Show();
    const auto manager = BuildOClockManager::Instance();
    const bool building = manager->IsBuildingTheme();
    buildingThemeBg->SetActive(building);
    // Must follow ShowProgress, which turns this object on for any tier reached, whatever the
    // theme; here it is limited to the building theme.
    levelWiseProgress->SetActive(building && manager->GetTotalLevelPlayedInSession() != 0);
    mapThemeBg->SetActive(!building);
    if (building) {
        headerTxt->Set(TextStrings::Get(TextId::ID_BUILD_O_CLOCK_TITLE));
        appreciationsText->Set(manager->GetLevelGapCategory() == LAST_TIER
                                   ? QelRandom::pickRandom(Appreciations())
                                   : TextStrings::Get(TextId::ID_BUILD_O_CLOCK_INFO));
    } else {
        headerTxt->Set("Pin-o-rama");
        appreciationsText->Set("Earn gold pins to win more rewards ");
    }
}

// The bar grows from its present width, so a reopened window continues where it stood. The
// callback holds a Ref and tests it, since the bar can be gone before the tween ends.
void BuildOClockProgressUI::UpdateProgress() {
    const Ref<SceneObject> bar = progressBar;
    const float from = bar->Rect()->SizeDelta().x;
    Tween::Value(bar, from, BuildOClockManager::Instance()->GetProgressValue(), BAR_SECONDS, [bar](float width) {
        if (bar)
            SetWidth(*bar, width);
    });
}

void BuildOClockProgressUI::ShowProgress() {
    const auto manager = BuildOClockManager::Instance();
    if (manager->GetTotalLevelPlayedInSession() == 0) {
        levelWiseProgress->SetActive(false);
    } else {
        levelWiseProgress->SetActive(true);
        // The mask rises in step with the bar: 10 pins give 310 / 775, so 0.4 of maxMaskValue.
        const float height = manager->GetProgressValue() / BuildOClockManager::MAX_PROGRESS_VALUE * maxMaskValue;
        const auto rect = levelWiseProgress->Rect();
        rect->SetSizeDelta(Vec2(rect->SizeDelta().x, height));
    }
    for (const auto& background : defaultRewardBg)
        background->SetActive(true);
    // A count is enough to know which tiers to tick, because MarkRewardTaken settles all lower
    // tiers too: three claimed are tiers 1 to 3. The limit keeps the index inside the list.
    const int collected = std::min(manager->GetCollectedRewardsCount(), static_cast<int>(defaultRewardBg.size()));
    for (int tier = 0; tier < collected; ++tier) {
        defaultRewardBg[tier]->SetActive(false);
        if (tier < std::ssize(collectedRewardBg))
            collectedRewardBg[tier]->SetActive(true);
        if (tier < std::ssize(greenTick))
            greenTick[tier]->SetActive(true);
    }
    const bool waiting = manager->IsRewardAvailable();
    continueBtnTxt->Set(TextStrings::Get(waiting ? TextId::ID_CLAIM_REWARD : TextId::ID_PERFECT));
    // While a reward waits the close button is hidden, and the other button reads as a claim.
    closeBtn->SetActive(!waiting);
}

void BuildOClockProgressUI::ShowTimer(bool show) {
    timer->SetActive(show);
}

// The gifts start at scale 0 and stay unseen until the claim animation has ended, though SetupUI
// switches their objects on before.
void BuildOClockRewardUI::HideAll() {
    rewardParent->SetLocalScale(0);
    for (auto* list : {&Rewards, &InfiniteBanner, &InfiniteSymbol, &RewardCountParent})
        for (const auto& object : *list)
            object->SetActive(false);
}

Sprite BuildOClockRewardUI::GetSprite(GiftType type) {
    return QelGiftExtensions::GiftIcon(type);
}

void BuildOClockRewardUI::SetupUI(const std::vector<GiftReward>& rewards) {
    HideAll();
    // Gifts beyond the slots of Rewards are not drawn. The other lists are indexed with the same
    // slot, so they need as many entries; tier 6 fills four.
    for (std::size_t slot = 0; slot < rewards.size() && slot < Rewards.size(); ++slot) {
        const auto& gift = rewards[slot];
        Rewards[slot]->SetActive(true);
        if (gift.type == GiftType::INFINITE_LIFE) {
            RewardCountParent[slot]->SetActive(false);
            InfiniteBanner[slot]->SetActive(true);
            InfiniteSymbol[slot]->SetActive(true);
            const auto hoursRow = gift.quantity < HOURS_FROM_MINUTES ? TextId::ID_HOUR_COUNT : TextId::ID_HOURS_COUNT;
            InfiniteHoursText[slot]->Set(TextStrings::GetFmt(hoursRow, gift.quantity / 60));
        } else {
            RewardCountParent[slot]->SetActive(true);
            RewardCount[slot]->Set(std::to_string(gift.quantity));
        }
        rewardTypes[slot]->sprite = GetSprite(gift.type);
    }
    // Each opening counts its idle loops anew; a count left over from the last one would already
    // be past the limit that OnAnimationComplete tests for equality.
    idleCount = 0;
    chest->Initialize();
    // The claim hangs on the chest's animations, so on this return no gifts are given and the tier
    // stays unclaimed.
    if (!chest->HasState()) {
        Log::Error("The build-o-clock chest has no animation state");
        return;
    }
    // SetupUI runs at each opening, but the handler may be added only once; a second one would
    // count every idle loop twice.
    if (!std::exchange(subscribed, true))
        chest->completed.Add(this, &BuildOClockRewardUI::OnAnimationComplete);
    chest->SetAnimation(IDLE, true);
    chest->SetTimeScale(IDLE_SPEED);
}

void BuildOClockRewardUI::OnAnimationComplete(const std::string& name) {
    // With a limit of 2, the second finished idle loop starts the claim animation, which does not
    // repeat and so leads to the branch below.
    if (name == IDLE && ++idleCount == maxIdleAnimationCount) {
        chest->SetAnimation(CLAIMED, false);
        chest->SetTimeScale(1);
    } else if (name == CLAIMED) {
        Tween::Scale(rewardParent, 1, REWARD_GROW_SECONDS);
        const Ref<BuildOClockRewardUI> self = this;
        // Starts together with the growth of 0.3 seconds, which leaves the gifts at full size for
        // 1.1 seconds before the window closes.
        Tween::Delay(this, CLOSE_AFTER_SECONDS, [self] {
            if (!self || !BuildOClockUIManager::HasInstance())
                return;
            // The tier is marked as claimed only in GiveRewards, after the window has closed; a
            // game ended before that offers it again.
            self->tweener->Close([] {
                if (BuildOClockUIManager::HasInstance())
                    BuildOClockUIManager::Instance()->GiveRewards();
            });
        });
    }
}

// Removes the handler so that the chest cannot call into a destroyed window; the chest itself may
// already be gone.
void BuildOClockRewardUI::OnDestroy() {
    if (chest)
        chest->completed.RemoveAll(this);
}

void BuildOClockIntroUI::Show() {
    Owner().SetActive(true);
    tweener->Show();
}

// Shows the full length, 1440 / 1440 = 1 day, until QelUpdate finds a live run.
void BuildOClockTimer::OnStart() {
    TimerText->Set(TextStrings::GetFmt(TextId::ID_DAYS_COUNT, BuildOClockManager::GetEventDuration() / 1440));
}

void BuildOClockTimer::QelUpdate() {
    const auto manager = BuildOClockManager::Instance();
    const auto left = manager->GetRemainingTime();
    // The time left turns negative after the end; the test keeps the last text in place instead.
    if (manager->IsEventLive() && left.Ticks() >= 0)
        TimerText->Set(QelExtensions::ToQelString(left));
}

} // namespace zorbel
