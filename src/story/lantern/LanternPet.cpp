/*
 * Plays the lantern pet's life in a level: it hops in, dozes off when nothing happens, charges,
 * holds its booster and throws it. The handler's events set the flags and start animations, and
 * the end of an animation moves the state on. ThrowPowerUp only begins the throw; FinishThrow, run
 * when that animation completes, changes the cannon's bubble, gives touch back and has the handler
 * empty the bar.
 */
#include "story/lantern/LanternPet.h"

#include "board/bubble/BubbleIds.h"
#include "gamedata/inventory/BoostType.h"
#include "platform/animation/Skeleton.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Time.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Canvas.h"
#include "play/GameplayAnimReporter.h"
#include "play/GameplayController.h"
#include "play/scene/GameplaySoundController.h"
#include "presentation/animation/AnimName.h"
#include "shell/map/LevelSelectController.h"
#include "story/lantern/LanternHandler.h"

#include <algorithm>

namespace zorbel {

COMPONENT(LanternPet);

namespace {

using Anim = AnimName::PetLantern;

constexpr float HOP_DELAY = 1;
constexpr float HOP_SECONDS = 0.5f;
const Vec3 BOOSTER_REST{0.18f, -0.18f, 0};

Ref<GameplayController> Level() {
    return GameplayController::HasInstance() ? GameplayController::Instance() : nullptr;
}

} // namespace

void LanternPet::Init(Sprite booster, const SkeletonData& data) {
    if (const auto renderer = powerUpObj->GetComponent<SpriteRenderer>())
        renderer->sprite = booster;
    skeletonAnimation->SetData(data);
    LanternHandler::ONFillAmountChange.AddOnce(this, &LanternPet::OnPowerUpCharge);
    LanternHandler::ONPowerEarned.AddOnce(this, &LanternPet::OnPowerUpReady);
    skeletonAnimation->completed.AddOnce(this, &LanternPet::AnimationStateOnComplete);
    if (GameplayAnimReporter::HasInstance())
        GameplayAnimReporter::Instance()->Add(this);
    if (const auto level = Level())
        level->onGameWon.AddOnce(this, &LanternPet::ONGameWon);
    if (LanternHandler::HasInstance())
        SetEffect(LanternHandler::GetPetIndex(static_cast<int>(LanternHandler::Instance()->SelectedBoostType())));
}

// The handler's two events are static and outlive the pet, so they would go on calling a destroyed
// object if it stayed subscribed.
void LanternPet::OnDestroy() {
    LanternHandler::ONFillAmountChange.Remove(this, &LanternPet::OnPowerUpCharge);
    LanternHandler::ONPowerEarned.Remove(this, &LanternPet::OnPowerUpReady);
    if (GameplayAnimReporter::HasInstance())
        GameplayAnimReporter::Instance()->Remove(this);
}

void LanternPet::SetEffect(int petIndex) {
    // The two palettes are checked apart, so a pet may have a sprite colour without a particle
    // colour. An index outside a palette keeps the colours as they are.
    if (colorSprite && petIndex >= 0 && petIndex < static_cast<int>(spriteColors.size()))
        colorSprite->color = spriteColors[petIndex];
    if (petIndex < 0 || petIndex >= static_cast<int>(particleColors.size()))
        return;
    for (const auto& sparks : colorParticles)
        sparks->color = particleColors[petIndex];
}

void LanternPet::SetTintColor(Color color) {
    skeletonAnimation->color = color;
}

void LanternPet::HopeIn() {
    // Only the first call starts the hop; later ones leave the pet where it is.
    if (std::exchange(isAlreadyVisible, true))
        return;
    Owner().SetLocalPosition(startPosition);
    const Ref<LanternPet> self = this;
    Tween::Value(Owner(), 0.0f, 1.0f, HOP_SECONDS,
                 [self](float value) {
                     if (!self)
                         return;
                     const float t = std::clamp(value, 0.0f, 1.0f);
                     // Mixing twice gives a quadratic curve that bends towards midPosition without
                     // touching it. With heights 0, 2 and 1, halfway gives a = 1 and b = 1.5, so
                     // the pet is at 1.25.
                     const Vec3 a = glm::mix(self->startPosition, self->midPosition, t);
                     const Vec3 b = glm::mix(self->midPosition, self->finalPosition, t);
                     self->Owner().SetLocalPosition(glm::mix(a, b, t));
                 })
        .SetDelay(HOP_DELAY)
        .SetEase(Ease::InCubic)
        .OnComplete(this, [this] {
            canvasObj->SetActive(true);
            if (progressBarCg)
                progressBarCg->alpha = 1;
            // Set only on landing, so the wait for sleep in OnFrame does not count during the hop.
            _ready = true;
            PlayAnimation(Anim::Idle, true);
        });
}

void LanternPet::PlayAnimation(const std::string& name, bool loop) {
    // A repeated request is dropped, so a looping animation does not restart. While Charged plays,
    // only Throw may cut in, which protects the ChargedIdle queued behind it.
    if (name == _lastPlayedAnimName || (_currPlayingAnimName == Anim::Charged && name != Anim::Throw))
        return;
    const std::string shown = _isPowerUpReady && name == Anim::Idle ? Anim::ChargedIdle : name;
    _currPlayingAnimName = _lastPlayedAnimName = shown;
    skeletonAnimation->SetAnimation(shown, loop);
}

// Queues behind the current animation without touching the remembered names, so PlayAnimation
// knows nothing of what is queued here.
void LanternPet::AddAnimation(const std::string& name, bool loop) {
    skeletonAnimation->AddAnimation(name, loop);
}

void LanternPet::OnFrame() {
    if (_isPowerUpReady || _isSleeping || _charging || !_ready)
        return;
    _counter += Time::Delta();
    if (_counter > noActionDuration)
        OnSleep();
}

void LanternPet::OnSleep() {
    _isSleeping = true;
    PlayAnimation(Anim::IdleToSleep, false);
    AddAnimation(Anim::Sleep, true);
}

void LanternPet::OnPowerUpCharge() {
    // A light that lands while the pet holds or throws its booster changes nothing: "Charging" would cut "Throw" short
    // and leave touch off for the rest of the level.
    if (_charging || _isPowerUpReady || _throwing)
        return;
    // Starting the charge wakes the pet and restarts its wait for sleep. Lights that land while
    // Charging still plays are turned away above, so they don't restart it.
    _counter = 0;
    _isSleeping = false;
    _charging = true;
    PlayAnimation(Anim::Charging, false);
}

void LanternPet::OnPowerUpReady() {
    if (_isPowerUpReady)
        return;
    _isPowerUpReady = true;
    _isSleeping = false;
    effectObj->SetActive(true);
    PlayAnimation(Anim::Charged, false);
    powerUpObj->SetActive(true);
    AddAnimation(Anim::ChargedIdle, true);
    if (GameplaySoundController::HasInstance())
        GameplaySoundController::Instance()->PlayPetActivatedSfx();
}

void LanternPet::AnimationStateOnComplete(const std::string& name) {
    // Has to come first: while the name is still Charged, PlayAnimation refuses everything but
    // Throw.
    _currPlayingAnimName.clear();
    if (name == Anim::Throw) {
        FinishThrow();
    } else if (name == Anim::Tap) {
        PlayAnimation(Anim::Idle, true);
    } else if (name == Anim::Charging) {
        _charging = false;
        PlayAnimation(Anim::Idle, true);
    } else if (name == Anim::Charged) {
        // The light that fills the bar can set _charging just before Charged takes over, so the
        // flag is lowered here too. The queued ChargedIdle is recorded by hand, since AddAnimation
        // does not do it.
        _charging = false;
        _lastPlayedAnimName = Anim::ChargedIdle;
    }
}

void LanternPet::FinishThrow() {
    _throwing = false;
    _charging = false;
    // Lowered before Idle is asked for below, which would otherwise be turned into ChargedIdle.
    _isPowerUpReady = false;
    powerUpObj->SetActive(false);
    powerUpObj->SetLocalPosition(BOOSTER_REST);
    if (const auto level = Level()) {
        const auto pet =
            LanternHandler::HasInstance() ? LanternHandler::Instance()->SelectedBoostType() : BoostType::Bomb;
        level->ConvertToBoostBubble(BubbleIds::GetBoostBubbleId(pet), true);
        level->ShowBoostBubbleEffect();
        level->SetIsGameTouchActive(true);
    }
    _lastPlayedAnimName.clear();
    PlayAnimation(Anim::Idle, true);
    // Empties the bar, after which bursts can charge it again.
    if (LanternHandler::HasInstance())
        LanternHandler::Instance()->SetDefault();
}

void LanternPet::SetColorHighlighted() {
    if (!_isPowerUpReady)
        PlayAnimation(Anim::Tap, false);
}

void LanternPet::ThrowPowerUp() {
    const auto level = Level();
    if (!level || !level->IsGameTouchActive() || !level->gameStarted || level->gameEnded ||
        LevelSelectController::UsingLevelUp)
        return;
    // A tap without a booster offers the purchase instead, under the same conditions of play as a
    // throw.
    if (!_isPowerUpReady) {
        if (LanternHandler::HasInstance())
            LanternHandler::Instance()->ShowPurchasePopUp();
        return;
    }
    if (_throwing)
        return;
    effectObj->SetActive(false);
    // Keeps the player from acting on the level during the throw; FinishThrow turns touch on
    // again. _isPowerUpReady stays up until then, so _throwing is what stops a second throw.
    level->SetIsGameTouchActive(false);
    _throwing = true;
    PlayAnimation(Anim::Throw, false);
}

void LanternPet::ONGameWon() {
    _isPowerUpReady = false;
    powerUpObj->SetActive(false);
    // Forgetting the last name lets Idle start afresh even when it was the last one asked for.
    _lastPlayedAnimName.clear();
    PlayAnimation(Anim::Idle, true);
}

} // namespace zorbel
