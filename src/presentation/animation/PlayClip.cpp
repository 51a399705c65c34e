/*
 * Each public step stages one moment of the story: it starts a state on the clip's own animator or
 * on the actors, at once or through PlayAfter, or blends figures in and out through Fade. The
 * steps rely on OnCreate having fetched the clip's animator.
 */
#include "presentation/animation/PlayClip.h"

#include "foundation/QelLog.h"
#include "platform/animation/Animator.h"
#include "platform/animation/Skeleton.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Tween.h"

namespace zorbel {

COMPONENT(PlayClip);

void PlayClip::AnimStart() {
    QelLog::Info("---- anim Start ----");
    myAnim->Play("BabyBirdsHappy");
    hero->Play("Happy");
    monkey->Play("Happy");
    genie->Play("Idle");
    birdBlue->Play("Fly_Down");
    birdRed->Play("Fly_Down");
}

void PlayClip::DragonAppear() {
    QelLog::Info("----  DragonAppear ----");
    myAnim->Play("DragonAppear");
    villain->Play("Entry");
    wyvern->Play("Idle");
    PlayAfter(0.5f, {hero, monkey, genie}, "Idle");
}

void PlayClip::DragonReached() {
    QelLog::Info("----  DragonReached ----");
    myAnim->Play("DragonReached");
    villain->Play("Idle");
    monkey->Play("Sad");
    PlayAfter(0.5f, {hero}, "Sad");
    PlayAfter(1, {genie}, "Sad");
    // The villain, set to Idle above, changes to Happy 1.5 seconds later, after the hero at 0.5
    // and the genie at 1 have turned sad.
    PlayAfter(1.5f, {villain, wyvern}, "Happy");
}

void PlayClip::ActivateSmoke() {
    QelLog::Info("----  ActivateSmoke ----");
    for (const auto& actor : {hero, genie, monkey, birdBlue})
        Fade(actor->Owner(), 1, 0, 1);
    Fade(birdRed->Owner(), 1, 0.5f, 0.5f);
    // This fade waits 0.5 seconds, exactly as long as the one before it lasts, so the red bird
    // dips to half and is back at full alpha after 1 second, when the other actors have faded out.
    Fade(birdRed->Owner(), 0.5f, 1, 0.5f, 0.5f);
    // Runs from 0.95 to 1.45 seconds, so the trapped animals come in just as the others finish
    // fading.
    Fade(*trappedAnimals, 0, 1, 0.5f, 0.95f);
}

void PlayClip::BabyCaptured() {
    QelLog::Info("----  BabyCaptured ----");
    myAnim->Play("BabyCaptured");
}

void PlayClip::OnCreate() {
    myAnim = GetComponent<Animator>();
    trappedAnimals->SetActive(false);
}

void PlayClip::PlayAfter(float seconds, const std::vector<Ref<Animator>>& actors, const std::string& state) {
    // The list and the name are captured by copy, because callers pass temporaries that are gone
    // when the delay ends.
    Tween::DelayUnbound(this, seconds, [actors, state] {
        for (const auto& actor : actors)
            actor->Play(state);
    });
}

void PlayClip::Fade(SceneObject& object, float from, float to, float seconds, float delay) {
    // The renderers and skeletons are collected once, when the fade is requested, so children
    // added later are not faded. Each step writes white with the new alpha, which replaces any
    // tint they had.
    Tween::Value(this, from, to, seconds,
                 [renderers = object.GetComponentsInChildren<SpriteRenderer>(Search::All),
                  skeletons = object.GetComponentsInChildren<Skeleton>(Search::All)](float alpha) {
                     for (const auto& skeleton : skeletons)
                         skeleton->color = Color::White().WithAlpha(alpha);
                     for (const auto& renderer : renderers)
                         renderer->color = Color::White().WithAlpha(alpha);
                 })
        .SetDelay(delay);
}

} // namespace zorbel
