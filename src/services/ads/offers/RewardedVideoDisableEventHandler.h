#pragma once

#include "platform/scene/Component.h"

#include <functional>

namespace zorbel {

class PlaneTweener;

/// Asks whether rewarded videos really should be turned off. The answer is true to keep the offers, false to turn
/// them off; a pop-up closed without one answers what the setting was before the question.
class RewardedVideoDisableEventHandler : public Component {
public:
    Ref<PlaneTweener> tweener;
    FIELDS(tweener)

    /// `unanswered` is what a close without an answer says.
    void Show(const std::function<void(bool)>& onAnswer, bool unanswered);
    void OnClickShowAds() { Answer(true); }
    void OnClickOk() { Answer(false); }
    void Close();
    ACTIONS(OnClickShowAds, OnClickOk, Close)

private:
    void Answer(bool keep);
    static void Report(int code);

    std::function<void(bool)> _callBack;
    bool answerIfClosed = true;
};

} // namespace zorbel
