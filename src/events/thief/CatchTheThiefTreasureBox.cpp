/*
 * Shows the caught thief's box and pays its reward through the animation: Show loops Idle, OpenBox
 * plays Claimed once, and the end of Claimed calls GiveReward on the controller. The payment
 * therefore depends on the skeleton reporting that end.
 */
#include "events/thief/CatchTheThiefTreasureBox.h"

#include "events/thief/CatchTheThiefController.h"
#include "platform/animation/Skeleton.h"
#include "platform/core/Log.h"
#include "presentation/animation/FigureAnimation.h"

#include <utility>

namespace zorbel {

COMPONENT(CatchTheThiefTreasureBox);

namespace {

constexpr const char* IDLE = "Idle";
constexpr const char* CLAIMED = "Claimed";

} // namespace

void CatchTheThiefTreasureBox::Show() {
    Owner().SetActive(true);
    // Showing the box again makes it ready for another opening.
    isOpening = false;
    PlayAnim(IDLE, true);
}

void CatchTheThiefTreasureBox::OpenBox() {
    // Taps on a box that is already opening leave its opening to run: begun again, it would never end and pay.
    if (std::exchange(isOpening, true))
        return;
    PlayAnim(CLAIMED, false);
}

void CatchTheThiefTreasureBox::PlayAnim(const std::string& name, bool loop) {
    skeleton->Initialize();
    if (!skeleton->HasState()) {
        Log::Error("The thief's box has no animation state");
        return;
    }
    // Subscribed a single time, because a second handler would call GiveReward twice for one
    // opening.
    if (!std::exchange(subscribed, true))
        skeleton->completed.Add(this, &CatchTheThiefTreasureBox::OnAnimationComplete);
    PlayFromStart(*skeleton, name, loop);
}

void CatchTheThiefTreasureBox::OnAnimationComplete(const std::string& name) {
    if (name == CLAIMED)
        CatchTheThiefController::Instance()->GiveReward();
}

void CatchTheThiefTreasureBox::OnDestroy() {
    if (skeleton)
        skeleton->completed.RemoveAll(this);
}

} // namespace zorbel
