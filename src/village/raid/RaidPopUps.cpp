/*
 * Fills, shows and closes two village pop-ups: the report of gems lost to raids, and the help page
 * with two animated guards. Both open and close through a PlaneTweener; closing passes it a
 * callback that first tells RaidController and then destroys the pop-up's object. The report's
 * other buttons hand their work to RaidController as well.
 */
#include "village/raid/RaidPopUps.h"

#include "foundation/ui/text/QelText.h"
#include "foundation/ui/tweens/PlaneTweener.h"
#include "localization/TextStrings.h"
#include "platform/animation/Skeleton.h"
#include "platform/core/Format.h"
#include "village/home/LandmarkObj.h"
#include "village/raid/RaidController.h"
#include "village/raid/VillageAttackCalculator.h"

namespace zorbel {

COMPONENT(RaidAttackedUI);
COMPONENT(RaidInfoUI);

namespace {

std::string Gold(const std::string& text) {
    return fmt::format("<color=#FFDF00FF>{}</color>", text);
}

void PostGuard(Skeleton& guard, LandmarkGuard kind) {
    guard.skin = LandmarkObj::GuardSkin(kind);
    guard.animation = "Shield-Idle";
    guard.SetData(RaidController::Instance()->GetGuardSkeleton(kind));
    guard.SetAnimation("Shield-Idle", true);
}

} // namespace

void RaidAttackedUI::Show(const AttackData& attackData) {
    desc2->Set(TextStrings::GetFmt(TextId::ID_VILLAGE_ATTACKED_DESC1, Gold(attackData.attackerName)));
    desc3->Set(TextStrings::Get(TextId::ID_VILLAGE_ATTACKED_DESC2));
    desc1->Set(Format(TextStrings::GetForCount(TextId::ID_VILLAGE_ATTACKED_DESC3, attackData.gemsDeduct),
                      Gold(std::to_string(attackData.gemsDeduct))));
    tweener->Show();
}

void RaidAttackedUI::Revenge() {
    RaidController::Instance()->ShowFuelBuyWithAutoRaid();
    Close();
}

void RaidAttackedUI::Close() {
    if (closing)
        return;
    // Stays set, since the object is destroyed when the tween ends. A second press, or Close after
    // Revenge, therefore queues no second callback.
    closing = true;
    // The callback holds its own reference to the object and looks for the controller afresh,
    // because it runs later, when the controller may be gone.
    tweener->Close([owner = Ref<SceneObject>(Owner())] {
        if (RaidController::HasInstance())
            RaidController::Instance()->ClearRaidAttackedUIObj();
        Destroy(owner);
    });
}

void RaidAttackedUI::ResetAttackData() {
    if (RaidController::HasInstance())
        RaidController::Instance()->ResetAttackData();
}

void RaidInfoUI::Show() {
    // If either guard has no state, both are set up again; otherwise they keep the animation they
    // already have.
    if (!bombGuard->HasState() || !rainbowGuard->HasState()) {
        PostGuard(*bombGuard, LandmarkGuard::Bomb);
        PostGuard(*rainbowGuard, LandmarkGuard::Magic);
    }
    Owner().SetActive(true);
    tweener->Show();
}

void RaidInfoUI::ClosePopUp() {
    tweener->Close([owner = Ref<SceneObject>(Owner())] {
        if (RaidController::HasInstance())
            RaidController::Instance()->ClearRaidInfoObj();
        Destroy(owner);
    });
}

} // namespace zorbel
