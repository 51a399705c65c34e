/*
 * StartTimer notes the length and the start time, and OnFrame derives the rest from the clock each
 * frame, so uneven frames add up no error. A second StartTimer replaces the first and its
 * callback.
 */
#include "foundation/ui/widgets/CountdownTimer.h"

#include "foundation/utility/QelStringLib.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace zorbel {

COMPONENT(CountdownTimer);

void CountdownTimer::StartTimer(float seconds, Action callback) {
    totalTime = seconds;
    onComplete = std::move(callback);
    Owner().SetActive(true);
    isCountdownActive = true;
    timeStart = Time::Scaled();
}

void CountdownTimer::Stop() {
    onComplete = {};
    isCountdownActive = false;
}

void CountdownTimer::OnFrame() {
    if (!isCountdownActive)
        return;
    const float remaining = totalTime - static_cast<float>(Time::Scaled() - timeStart);
    // Cuts off the fraction: 2.4 seconds left show as 2, with the dial at 0.4.
    const int whole = static_cast<int>(remaining);
    timeText->text = QelStringLib::getNumberString(whole, true);
    if (fillImage) {
        const float fraction = remaining - static_cast<float>(whole);
        fillImage->fillAmount = fraction == 0 && whole >= 1 ? 1 : fraction;
    }
    if (remaining > 0)
        return;
    // All state is settled before the callback, which may call StartTimer again.
    isCountdownActive = false;
    Owner().SetActive(false);
    if (onComplete)
        std::exchange(onComplete, {})();
}

} // namespace zorbel
