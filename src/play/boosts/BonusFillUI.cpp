/*
 * Drives a countdown dial for one timed bonus and hands the bonus out on request. Each frame
 * `Refresh` copies the due time and the full wait from `TimelyEventsManager`, and `OnFrame` draws
 * either the countdown or the ready state. `Collect` changes only the shared event state, so the
 * dial returns to counting when the next frame reads the new time.
 */
#include "play/boosts/BonusFillUI.h"

#include "foundation/QelLog.h"
#include "foundation/time/UnbiasedTime.h"
#include "foundation/utility/QelExtensions.h"
#include "gamedata/inventory/ItemManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "rewards/GiftManager.h"

#include <cmath>

namespace zorbel {

COMPONENT(BonusFillUI);

void BonusFillUI::OnStart() {
    if (CheckForDestroyedObjects)
        StartRoutine(DropDestroyedObjects());
}

void BonusFillUI::OnFrame() {
    if (!Refresh())
        return;
    const double remaining = (fireTime - UnbiasedTime::Now()).TotalSeconds();
    // `bonusReady` is cleared on each waiting frame, which lets the ready branch run again after
    // the next wait.
    if (remaining > 0) {
        bonusReady = false;
        // With a wait of 100 seconds and 25 remaining, the fill is 0.75.
        image->fillAmount = 1 - static_cast<float>(remaining) / totalSeconds;
        ShowObjects(false);
        text->text = QelExtensions::ToQelString(TimeSpan::FromSeconds(std::floor(remaining)));
    } else if (!bonusReady) {
        image->fillAmount = 1;
        text->text = animatedObjToActivate.empty() ? "Ready" : "";
        // A destroyed object leaves `bonusReady` false, so this branch repeats next frame with the
        // pruned list. If that list is then empty, the text becomes "Ready".
        bonusReady = ShowObjects(true);
    }
}

bool BonusFillUI::Refresh() {
    const auto giveUp = [this](const char* problem) {
        QelLog::Error("{} {}", Owner().name, problem);
        SetEnabled(false);
        return false;
    };
    if (bonusEvent == TimelyEventsManager::BonusEvents::None)
        return giveUp("Only one event should be set.");
    const auto& state = TimelyEventsManager::BonusEventInfo().at(static_cast<std::size_t>(bonusEvent));
    fireTime = state.nextTime;
    totalSeconds = state.refreshDelayInSeconds;
    return totalSeconds > 0 || giveUp("totalSeconds <= 0.");
}

bool BonusFillUI::ShowObjects(bool shown) {
    bool complete = true;
    for (const auto& object : animatedObjToActivate) {
        if (object)
            object->SetActive(shown);
        else
            complete = false;
    }
    if (!complete)
        StartRoutine(DropDestroyedObjects());
    return complete;
}

void BonusFillUI::Collect() {
    if (!Refresh() || !TimelyEventsManager::CheckVisibility(bonusEvent))
        return;
    // The wait restarts only after a successful gift; with lives full, the bonus stays due.
    if (Give(TimelyEventsManager::BonusEventInfo().at(static_cast<std::size_t>(bonusEvent))))
        TimelyEventsManager::ResetTime(bonusEvent);
}

bool BonusFillUI::Give(const TimelyEventsManager::BonusEventState& state) {
    switch (state.eventName) {
    case TimelyEventsManager::BonusEvents::Life:
        // As elsewhere, lives are not given to a player who has them all: the free one waits until there is room.
        if (ItemManager::Instance()->IsLifeFull())
            return false;
        GiftManager::Instance()->GiveGift(GiftReward(GiftType::LIFE, state.numCoins, ReasonLabel::TimelyBonus),
                                          Owner().Position());
        return true;
    case TimelyEventsManager::BonusEvents::None: break;
    }
    return false;
}

Routine BonusFillUI::DropDestroyedObjects() {
    // Erasing waits until the frame ends, so it does not disturb the loop in `ShowObjects` that
    // asks for it.
    co_await EndOfFrame();
    std::erase_if(animatedObjToActivate, [](const Ref<SceneObject>& object) { return !object; });
}

} // namespace zorbel
