/*
 * Plays a bird's captured animation in its bubble and, on release, sends it off the screen.
 * ReleaseBird dresses the skeleton for open air and starts Escape, which plays Rescued and begins
 * the flight together. When Rescued ends, OnAnimationComplete goes over to Flying and calls
 * OnFree, where a subclass can add its own part. CapturedNewDaved picks skins by bubble id for the
 * attacker alone.
 */
#include "board/creatures/CapturedBird.h"

#include "board/creatures/CreatureFlight.h"
#include "board/creatures/LevelCharacterManager.h"
#include "board/creatures/RescuableBubble.h"
#include "foundation/QelLog.h"
#include "foundation/utility/QelRandom.h"
#include "platform/animation/Skeleton.h"
#include "platform/render/Renderer.h"
#include "play/GameplayAnimReporter.h"
#include "play/scene/GameplaySoundController.h"
#include "presentation/animation/AnimName.h"
#include "presentation/animation/FigureAnimation.h"

namespace zorbel {

COMPONENT(CapturedBird);
COMPONENT(CapturedFlyingBird);
COMPONENT(CapturedNewDaved);

namespace {

using Anim = AnimName::FlyingBirdAnimation;

constexpr int FREE_ORDER = 26;
constexpr float FREE_SCALE = 0.058f;
constexpr float LINGER_SECONDS = 1;

} // namespace

void CapturedBird::OnStart() {
    BindAnimationState();
}

void CapturedBird::BindAnimationState() {
    // A bubble that popped in its first frame has lost its skeleton.
    if (!spineAnimation)
        return;
    BindAnimationEnd(*spineAnimation, this, &CapturedBird::OnAnimationComplete);
}

void CapturedBird::PlayAnim(const std::string& name, bool loop, float timeScale) {
    // Bound here as well, so an animation asked for before OnStart can still report its end.
    BindAnimationState();
    if (spineAnimation && spineAnimation->HasState())
        PlayIfNew(*spineAnimation, CurrentAnimationState, name, loop, timeScale);
    else
        QelLog::Error("spineAnimationState is null");
}

std::string CapturedBird::GetCurrentAnimation() const {
    return spineAnimation ? spineAnimation->CurrentAnimation() : std::string();
}

void CapturedBird::PlayCaptured() {
    // Birds get one of three speeds at random, so neighbours tend to fall out of step.
    PlayAnim(Anim::Captured, true, QelRandom::pickRandom(0.8f, 0.9f, 1.f));
}

void CapturedBird::SetNormalSkin(int /*bubbleId*/) {
    if (spineAnimation)
        spineAnimation->SetSkin("default");
}

void CapturedBird::SetHighlightSkin(int /*bubbleId*/) {
    if (spineAnimation)
        spineAnimation->SetSkin(highlightBubbleSkin);
}

void CapturedBird::ReleaseBird() {
    spineAnimation->GetComponent<Renderer>()->sortingOrder = FREE_ORDER;
    // Has to precede Escape, which may mirror this scale; set later, it would undo the flip.
    spineAnimation->Owner().SetLocalScale(FREE_SCALE);
    StartRoutine(Escape());
}

Routine CapturedBird::Escape() {
    co_await NextFrame();
    PlayAnim(Anim::Rescued, false, 0.5f);

    const auto& exits = LevelCharacterManager::Instance()->flyAwayBirdScreenOutPoint;
    const int index = QelRandom::getRandomIndex(exits);
    // Exits 1 and 2 need the bird mirrored, so the order of `flyAwayBirdScreenOutPoint` matters.
    // Only x changes sign: 0.058 becomes -0.058.
    if (index == 1 || index == 2)
        spineAnimation->Owner().SetLocalScale(spineAnimation->Owner().LocalScale() * Vec3(-1, 1, 1));
    const Vec3 exit = exits.at(index)->Position();
    // The bird lives on for LINGER_SECONDS after its flight ends.
    FlyMe(*this, {.destination = exit, .seconds = FlyDuration, .bend = EscapeBend(Owner().Position(), exit)},
          [this] { Destroy(Owner(), LINGER_SECONDS); });
    GameplayAnimReporter::Instance()->BirdLanded();
}

void CapturedBird::OnAnimationComplete(const std::string& name) {
    // Flying loops, so without this test the end of a round could call OnFree again.
    if (name != Anim::Rescued)
        return;
    PlayAnim(Anim::Flying, true, 1);
    OnFree();
}

void CapturedFlyingBird::OnFree() {
    GameplaySoundController::Instance()->PlayBirdFlySfx();
}

void CapturedNewDaved::Normal() {
    QelLog::Info(">>>>>>>>Normal ");
}

void CapturedNewDaved::PlayCaptureAnim(int id) {
    PlayCaptured();
    SetNormalSkin(id);
}

void CapturedNewDaved::SetNormalSkin(int id) {
    // Kept even when the base class chooses the skin.
    bubbleId = id;
    if (IsAttacker() && spineAnimation)
        spineAnimation->SetSkin(RescuableBubble::GetSkinName(id));
    else
        CapturedBird::SetNormalSkin(id);
}

void CapturedNewDaved::SetHighlightSkin(int id) {
    bubbleId = id;
    // The colour skin is named along with the highlight, as the highlight alone would not carry
    // the bubble's colour.
    if (IsAttacker() && spineAnimation)
        spineAnimation->SetSkins({RescuableBubble::GetSkinName(id), highlightBubbleSkin});
    else
        CapturedBird::SetHighlightSkin(id);
}

} // namespace zorbel
