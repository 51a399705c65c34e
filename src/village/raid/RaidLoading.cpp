#include "village/raid/RaidLoading.h"

#include "foundation/ui/text/QelText.h"
#include "foundation/ui/tweens/PlaneTweener.h"
#include "platform/animation/Animator.h"
#include "platform/tween/Tween.h"
#include "shell/map/lessons/MapUI_FTUE.h"

namespace zorbel {

COMPONENT(RaidLoading);
COMPONENT(RaidResultUI);

namespace {

/// The curtain's opening ends a frame before its full length, so that the next step finds the village uncovered.
constexpr float HIDE_SECONDS = 1.24f;

} // namespace

void RaidLoading::Show() {
    blockerObj->SetActive(true);
    animCtrl->Owner().SetActive(true);
    animCtrl->Play("Show");
}

void RaidLoading::Hide() {
    animCtrl->Play("Hide");
    Tween::Delay(Owner(), HIDE_SECONDS, [this] {
        blockerObj->SetActive(false);
        animCtrl->Owner().SetActive(false);
    });
}

void RaidLoading::OnFrame() {
    if (show) {
        show = false;
        Show();
    }
    if (hide) {
        hide = false;
        Hide();
    }
}

int RaidResultUI::HeaderFor(int result) {
    return result <= -3 ? 0 : result < 0 ? 1 : result == 0 ? 2 : 3;
}

void RaidResultUI::Show(int result, int gems, Action onClose) {
    if (prevHeader)
        prevHeader->SetActive(false);
    prevHeader = headers[static_cast<std::size_t>(HeaderFor(result))];
    prevHeader->SetActive(true);
    rewardAmount->Set(std::to_string(gems));
    closing = false;
    Owner().SetActive(true);
    tweenMe->Show();
    callbackOnClose = std::move(onClose);
}

void RaidResultUI::Close() {
    // The close of a result is the raid's way home: it runs once, however often the button is tapped.
    if (closing)
        return;
    closing = true;
    tweenMe->Close([this] {
        if (const Action done = std::exchange(callbackOnClose, {}))
            done();
        Owner().SetActive(false);
        MapUI_FTUE::IsFTUEFinished = true;
    });
}

} // namespace zorbel
