/*
 * Asks whether the player wants to save a streak by watching a video, and reports the outcome
 * through the callback given to Show. Both buttons and both video results end in Answer, which
 * uses the callback up. If the component is destroyed during the video, no answer is given.
 */
#include "rewards/daily/ContinueDailyStreakUI.h"

#include "foundation/ui/text/QelText.h"
#include "foundation/ui/tweens/PlaneTweener.h"
#include "localization/TextStrings.h"
#include "platform/core/Format.h"
#include "rewards/daily/DailyRewardInfo.h"
#include "services/ads/AdvManager.h"

namespace zorbel {

COMPONENT(ContinueDailyStreakUI);

void ContinueDailyStreakUI::Show(int day, const DailyLoginRewards::DailyLoginGifts& gifts,
                                 std::function<void(bool)> answer) {
    actionComplete = std::move(answer);
    isRewardRecieved = false;
    const std::string dayText = Format(TextStrings::Get(TextId::ID_DAY), day);
    infoText->Set(
        Format(TextStrings::Get(TextId::ID_DAILY_REWARD_WARNING), Format("<color=#EDD605>{0}</color>", dayText)));
    dayInfo->SetRewards(day, gifts);
    tweener->Show();
}

void ContinueDailyStreakUI::ShowVideo() {
    // Closes the panel alone. This class's own Close would answer false before the video had even
    // started.
    tweener->Close();
    const Ref<ContinueDailyStreakUI> self = this;
    AdvManager::Instance()->ShowRewardedVideo(
        VIDEO_PLACEMENT,
        [self] {
            if (!self)
                return;
            // Set ahead of the answer, so the callback already finds it true.
            self->isRewardRecieved = true;
            self->Answer(true);
        },
        [self] {
            if (self)
                self->Answer(false);
        });
}

void ContinueDailyStreakUI::Close() {
    tweener->Close();
    Answer(false);
}

void ContinueDailyStreakUI::Answer(bool saved) {
    // Only the first answer counts: a failed video after a paid one changes nothing.
    if (auto answer = std::exchange(actionComplete, {}))
        answer(saved);
}

} // namespace zorbel
