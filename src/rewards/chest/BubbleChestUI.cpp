/*
 * Runs the bubble chest in two separate phases that share their state through the preference
 * store. In a level, Show, AddBubbles and AddingBubbleDone follow one another, and Close stores
 * the new count and, at the threshold, a reward record with its flag. On the map, GiveReward reads
 * that record, RevealGift starts the opening, and the end of the claimed animation leads to
 * PayOut. Delayed callbacks hold references that they test first, since the scene may have changed
 * by then.
 */
#include "rewards/chest/BubbleChestUI.h"

#include "foundation/QelLog.h"
#include "foundation/storage/QelJsonConvert.h"
#include "foundation/storage/QelPlayerPrefs.h"
#include "foundation/time/UnbiasedTime.h"
#include "foundation/ui/text/QelText.h"
#include "foundation/utility/QelExtensions.h"
#include "platform/animation/Animator.h"
#include "platform/animation/Skeleton.h"
#include "platform/core/Clock.h"
#include "platform/scene/RectTransform.h"
#include "platform/storage/Prefs.h"
#include "platform/tween/Tween.h"
#include "play/GameplayController.h"
#include "presentation/audio/QelAudioSource.h"
#include "rewards/GiftManager.h"
#include "shell/map/LevelSelectController.h"

namespace zorbel {

COMPONENT(BubbleChestUI);

namespace {

constexpr float COLLECTING_TRIGGER_DELAY = 1, CLOSE_DELAY = 1.3f, EXIT_DELAY = 1;

using namespace BubbleChestRules;

// The remainder is taken by the threshold being filled, but the text may show another: 130 bubbles
// at 100 with 250 shown read "30/250".
std::string Progress(int total, int threshold, int shownThreshold) {
    return std::to_string(Remainder(total, threshold)) + "/" + std::to_string(shownThreshold);
}

} // namespace

// Despite the key's name the value is no factor but an index into BubbleCount, from 0 to
// LAST_STEP.
int BubbleChestUI::Step() {
    return Prefs::GetInt(BUBBLE_CHEST_MULTIPLIER, 0);
}

int BubbleChestUI::StoredCount() {
    return Prefs::GetInt(BUBBLE_COUNT_FOR_CHEST, 0);
}

// Days are compared as whole numbers. Clock stands in when UnbiasedTime has no instance yet.
int BubbleChestUI::Today() {
    return QelExtensions::GetNumDays(UnbiasedTime::HasInstance() ? UnbiasedTime::UtcNow() : Clock::UtcNow());
}

int BubbleChestUI::BubbleCountThreshold() const {
    return Threshold(Step());
}

int BubbleChestUI::NextBubbleCountThreshold() const {
    return NextThreshold(Step(), mutiplierSet);
}

// The stored flag and the one the map reads change together; setting just one would let them
// disagree after a restart.
void BubbleChestUI::SetAvailable(bool available) {
    QelPlayerPrefs::SetBool(REWARD_AVAILABLE_KEY, available);
    LevelSelectController::BubbleChestRewardAvailable = available;
}

void BubbleChestUI::ReadStoredChest() {
    // Only ever raises the map's flag, so a chest already announced in this run is not withdrawn
    // by a stored false.
    if (QelPlayerPrefs::GetBool(REWARD_AVAILABLE_KEY, false))
        LevelSelectController::BubbleChestRewardAvailable = true;
}

void BubbleChestUI::PlayAnimation(const std::string& name, bool loop, float timeScale) {
    if (!chest) {
        QelLog::Error("BubbleChestUI: no animation state for {}", name);
        return;
    }
    // Asking for the animation that already plays changes only its speed. Repeated calls of
    // AddBubbles therefore keep the collecting loop going instead of restarting it.
    if (name != CurrentAnimationState) {
        CurrentAnimationState = name;
        chest->SetAnimation(name, loop);
    }
    chest->speed = timeScale;
}

void BubbleChestUI::Show() {
    // Removing the handler before adding it keeps a second opening from registering it twice,
    // which would run OnAnimationComplete twice for one animation.
    chest->completed.Remove(this, &BubbleChestUI::OnAnimationComplete);
    chest->completed.Add(this, &BubbleChestUI::OnAnimationComplete);
    revealButton->SetActive(false);
    isRevealing = mutiplierSet = false;
    PlayAnimation("BubblechestIdle", true);
    bubbleChestRunning = true;
    bubbleCount = 0;
    const int threshold = BubbleCountThreshold();
    count->Set(Progress(StoredCount(), threshold, threshold));
    rewardCount->Set(std::to_string(Chests(StoredCount(), threshold)));
    Owner().SetActive(true);
    rootAnimCtrl->SetTrigger("Entry");
}

void BubbleChestUI::AddBubbles(int added) {
    bubbleCount += added;
    PlayAnimation("BubblechestCollecting", true);
    if (audioSource)
        audioSource->Play();
    // The panel may be gone or hidden when the delay ends, so the callback keeps its own reference
    // and checks both.
    const Ref<Animator> panel = rootAnimCtrl;
    Tween::Delay(Owner(), COLLECTING_TRIGGER_DELAY, [panel] {
        if (panel && panel->Owner().IsActive())
            panel->SetTrigger("Collecting");
    });
    const int threshold = BubbleCountThreshold();
    // The stored count stays untouched until Close, so the running total is the sum of both.
    const int total = StoredCount() + bubbleCount;
    if (total == threshold && Prefs::GetInt(LAST_DAY, 0) < Today() && Step() > 0)
        mutiplierSet = true;
    rewardCount->Set(std::to_string(Chests(total, threshold)));
    // Past the threshold the text turns to the next chest. At step 0 without a reset, 103 bubbles
    // show one chest and "3/250", while exactly 100 still show "0/100".
    count->Set(Progress(total, threshold, total > threshold ? NextBubbleCountThreshold() : threshold));
}

void BubbleChestUI::AddingBubbleDone(int finalCount) {
    // Replaces the running sum, so what Close stores depends on finalCount and not on how many
    // AddBubbles calls came before.
    bubbleCount = finalCount;
    if (audioSource && audioSource->IsActiveAndEnabled())
        audioSource->Stop();
    const Ref<Animator> panel = rootAnimCtrl;
    Close([panel] {
        if (panel)
            panel->SetTrigger("Exit");
    });
}

void BubbleChestUI::Close(Action onClosed) {
    // Whole chests in the old count are dropped and only the rest is carried on. At a threshold of
    // 250, a stored 40 and 230 new bubbles give 270, which earns a chest.
    const int stored = bubbleCount + Remainder(StoredCount(), BubbleCountThreshold());
    // The count, the chest's record and its flag go to the store in one frame.
    Prefs::SetInt(BUBBLE_COUNT_FOR_CHEST, stored);
    if (stored >= BubbleCountThreshold()) {
        SaveDataForRewards(stored);
        SetAvailable(true);
    }
    bubbleCount = 0;
    rootAnimCtrl->SetBool("NotCollecting", true);
    // The controller learns at once that the chest is closed, while bubbleChestRunning stays true
    // until CLOSE_DELAY has passed.
    if (GameplayController::HasInstance())
        GameplayController::Instance()->IsBubbleChestClosed = true;
    const Ref<BubbleChestUI> self = this;
    Tween::Delay(Owner(), CLOSE_DELAY, [self, onClosed] {
        if (self)
            self->bubbleChestRunning = false;
        if (onClosed)
            onClosed();
    });
}

void BubbleChestUI::SaveDataForRewards(int stored) {
    // The record must be written before the step moves on, because BubbleCountThreshold reads the
    // stored step and would otherwise give the threshold of the following chest.
    QelJsonConvert::SerializePlayerPrefs(BUBBLE_CHEST_REWARD_DATA,
                                         BubbleChestRewardData{.BubbleCountForChest = stored,
                                                               .BubbleCountThreshold = BubbleCountThreshold(),
                                                               .NextBubbleCountThreshold = NextBubbleCountThreshold()});
    int step = std::min(Step() + 1, LAST_STEP);
    // Only a later day counts, so a clock set back resets nothing. On a new day step 1 rises to 2
    // and then falls to 0, whereas step 0 simply becomes 1.
    if (const int today = Today(); today > Prefs::GetInt(LAST_DAY, 0)) {
        Prefs::SetInt(LAST_DAY, today);
        if (step >= LAST_STEP)
            step = 0;
        mutiplierSet = true;
    }
    Prefs::SetInt(BUBBLE_CHEST_MULTIPLIER, step);
}

void BubbleChestUI::GiveReward() {
    Owner().SetActive(true);
    // On the map the chest opens in the middle of the screen.
    if (const auto place = rootAnimCtrl->Owner().Parent(); place && place->Rect()) {
        place->Rect()->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        place->Rect()->SetAnchoredPosition({0, 80});
    }
    rootAnimCtrl->SetTrigger("CentreEntry");
    // The record is read back from the store because the chest may have been earned by another
    // instance or in an earlier run.
    rewardData = QelJsonConvert::DeserializePlayerPrefs(BUBBLE_CHEST_REWARD_DATA, BubbleChestRewardData());
    chest->completed.Remove(this, &BubbleChestUI::OnAnimationComplete);
    chest->completed.Add(this, &BubbleChestUI::OnAnimationComplete);
    LevelSelectController::BubbleChestRewardInProgress = true;
    count->Set(
        Progress(rewardData.BubbleCountForChest, rewardData.BubbleCountThreshold, rewardData.NextBubbleCountThreshold));
    rewardCount->Set(std::to_string(Chests(rewardData.BubbleCountForChest, rewardData.BubbleCountThreshold)));
    if (overlay)
        overlay->SetActive(true);
    PlayAnimation("BubblechestFilled", true);
    revealButton->SetActive(true);
}

void BubbleChestUI::RevealGift() {
    // Stays set until the gift has been given, so a second press can't start the opening again.
    if (isRevealing)
        return;
    revealButton->SetActive(false);
    PlayAnimation("BubblechestClaimed", false);
    isRevealing = true;
}

void BubbleChestUI::OnAnimationComplete(const std::string& name) {
    // Other animations report here too; only the end of the claimed one, started by RevealGift,
    // may pay out.
    if (name != "BubblechestClaimed" || !isRevealing)
        return;
    PlayAnimation("BubblechestRevealed", true);
    PayOut();
}

void BubbleChestUI::PayOut() {
    // Takes off the one chest being paid: 270 bubbles at a threshold of 250 leave 20 as the start
    // of the next.
    rewardData.BubbleCountForChest -= rewardData.BubbleCountThreshold;
    // The gift goes into the pending list in this same frame, so a chest paid is never paid again.
    Prefs::SetInt(BUBBLE_COUNT_FOR_CHEST, rewardData.BubbleCountForChest);
    SetAvailable(false);
    ++rewardCtr;
    const Ref<BubbleChestUI> self = this;
    GiftManager::Instance()->GiveBubbleChestReward(rewardSpawnTransform->Position(), [self] {
        // Cleared before the check on self, or the map would go on believing a reward is in
        // progress if this chest had been destroyed meanwhile.
        LevelSelectController::BubbleChestRewardInProgress = false;
        if (!self)
            return;
        self->rewardCount->Set(
            std::to_string(Chests(self->rewardData.BubbleCountForChest, self->rewardData.BubbleCountThreshold)));
        self->rootAnimCtrl->SetTrigger("CentreExit");
        self->isRevealing = false;
        // The object lives on for EXIT_DELAY after the exit trigger, so that the panel isn't
        // removed at once.
        Tween::Delay(self->Owner(), EXIT_DELAY, [self] {
            if (!self)
                return;
            self->bubbleChestRunning = false;
            Destroy(self->Owner());
        });
    });
}

// Sets the stored count to exactly the current threshold and raises the flag; neither the step nor
// the last day moves.
void BubbleChestUI::FillBubbleChest() {
    const int stored = BubbleCountThreshold();
    Prefs::SetInt(BUBBLE_COUNT_FOR_CHEST, stored);
    auto record = QelJsonConvert::DeserializePlayerPrefs(BUBBLE_CHEST_REWARD_DATA, BubbleChestRewardData());
    record.BubbleCountForChest = stored;
    record.NextBubbleCountThreshold = NextBubbleCountThreshold();
    QelJsonConvert::SerializePlayerPrefs(BUBBLE_CHEST_REWARD_DATA, record);
    SetAvailable(true);
}

} // namespace zorbel
