/*
 * Stages the clash of two guards on a panel whose animator sets the timing. Set comes before Show:
 * it paints both halves and stores the outcome, which is read later, when the animation calls
 * AnimationEventListener. Hide starts the closing animation and leaves it to a second event to
 * switch the panel off.
 */
#include "village/raid/VSScreen.h"

#include "foundation/ui/canvas/FrostOverlay.h"
#include "platform/animation/Animator.h"
#include "platform/animation/Skeleton.h"
#include "platform/input/Input.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/ui/Image.h"
#include "village/home/LandmarkObj.h"
#include "village/raid/RaidController.h"

namespace zorbel {

COMPONENT(VSScreen);

void VSScreen::Set(RaidManager::LandmarkGuard attacker, RaidManager::LandmarkGuard defender, int outcome) {
    Paint(top, attacker);
    Paint(bottom, defender);
    result = outcome;
}

void VSScreen::Paint(Panel& panel, RaidManager::LandmarkGuard guard) {
    const auto index = static_cast<std::size_t>(guard);
    // A guard beyond the colour list, or a negative one turned into a huge index, leaves the
    // panel's colours as they were; the skeleton below is still changed.
    if (index < colorGroups.size()) {
        const ColorGroup& colors = colorGroups[index];
        if (panel.particleSystem)
            panel.particleSystem->color = colors.particleColor;
        panel.glowSpriteR->color = colors.glowSpriteColor;
        panel.baseSpriteR->color = colors.spriteColor;
        panel.baseSpriteDarkR->color = colors.spriteColorDark;
    }
    if (!RaidController::HasInstance())
        return;
    panel.hedgehogGraphics->skin = LandmarkObj::GuardSkin(guard);
    panel.hedgehogGraphics->SetData(RaidController::Instance()->GetGuardSkeleton(guard));
}

void VSScreen::Show() {
    animator->Owner().SetActive(true);
    FrostOverlay::Instance()->ReportOpen(animator->Owner());
    for (const Panel* panel : {&top, &bottom})
        if (panel->hedgehogGraphics->HasState())
            panel->hedgehogGraphics->SetAnimation("VS-Entry", true);
    animator->Restart("VS_Show");
}

void VSScreen::Hide() {
    if (FrostOverlay::HasInstance())
        FrostOverlay::Instance()->ReportClose(animator->Owner());
    // The object stays active here so that the closing animation can play; event 1 deactivates it.
    animator->Play("VS_Hide");
}

void VSScreen::AnimationEventListener(int index) {
    if (index == 0) {
        const auto hit = [](const Panel& panel, bool lost) {
            if (panel.hedgehogGraphics->HasState())
                panel.hedgehogGraphics->SetAnimation(lost ? "VS-Hit-Lose" : "VS-Hit-Win", true);
        };
        // The attacker is on top, so the top loses on 1 and the bottom on -1. On 0 neither test
        // holds and both halves play the winning animation.
        hit(top, result == 1);
        hit(bottom, result == -1);
        for (const Panel* panel : {&top, &bottom})
            if (panel->particleSystem)
                panel->particleSystem->Play();
    } else if (index == 1) {
        animator->Owner().SetActive(false);
    }
}

void VSScreen::OnFrame() {
    if (Input::KeyDown(Key::Q)) {
        // The outcome is given by hand, not worked out from the two guards.
        Set(RaidManager::LandmarkGuard::Bomb, RaidManager::LandmarkGuard::Fireball, 1);
        Show();
    }
    if (Input::KeyDown(Key::W))
        Hide();
}

} // namespace zorbel
