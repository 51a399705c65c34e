/*
 * Puts a yes-or-no question to the player and passes the result to one callback, at most once per
 * Show. Both buttons go through Answer, which ends in Close; Close alone gives the fallback answer
 * instead and reports nothing.
 */
#include "services/ads/offers/RewardedVideoDisableEventHandler.h"

#include "foundation/ui/tweens/PlaneTweener.h"
#include "platform/core/Log.h"
#include "services/analytics/QelGoogleAnalytics.h"

#include <string>

namespace zorbel {

COMPONENT(RewardedVideoDisableEventHandler);

void RewardedVideoDisableEventHandler::Show(const std::function<void(bool)>& onAnswer, bool unanswered) {
    tweener->Show();
    _callBack = onAnswer;
    answerIfClosed = unanswered;
}

void RewardedVideoDisableEventHandler::Answer(bool keep) {
    if (!_callBack)
        return;
    // Emptied before the call, so that Close below finds no callback. Otherwise a tap on OK would
    // answer false and then, with `unanswered` true, be overruled by true.
    const auto answer = std::exchange(_callBack, {});
    answer(keep);
    Close();
    Report(keep ? 1 : 0);
}

void RewardedVideoDisableEventHandler::Close() {
    // Closed without an answer, the question is settled as it stood before it was asked.
    if (const auto answer = std::exchange(_callBack, {}))
        answer(answerIfClosed);
    tweener->CloseDestroy();
}

void RewardedVideoDisableEventHandler::Report(int code) {
    Log::Info("Sending Event with code : {}", code);
    if (QelGoogleAnalytics::HasInstance())
        QelGoogleAnalytics::Client()->SendEventHit("SettingToggle", "RewardedVideo", std::to_string(code), code);
}

} // namespace zorbel
