/*
 * Turns each event of the map into one request to `BaseManager`, with the clip taken from this
 * component's fields. The methods keep no state, so a repeated call simply asks for the sound
 * again.
 */
#include "presentation/audio/MapSoundController.h"

#include "presentation/audio/BaseManager.h"

namespace zorbel {

COMPONENT(MapSoundController);

namespace {

// A village's guard is the thief's jump, lighter.
constexpr float GUARD_VOLUME = 0.7f;
constexpr float GUARD_PITCH = 1.2f;

// The defaults suit all the sounds but the guard's, which reuses the thief's jump clip at volume
// 0.7 and pitch 1.2.
void Play(const AudioClip& clip, float volume = 1, float pitch = 1) {
    BaseManager::Instance()->CreatePlayAudioObject(clip, volume, pitch);
}

} // namespace

void MapSoundController::PlayTierUpSfx() const {
    Play(TierUpSfx);
}

void MapSoundController::PlayCrownReachSfx() const {
    Play(CrownReachSfx);
}

void MapSoundController::PlayThiefAppearSfx() const {
    Play(catchTheThiefSfx.Appear);
}

void MapSoundController::PlayThiefJumpSfx() const {
    Play(catchTheThiefSfx.Jump);
}

void MapSoundController::PlayThiefTimeoutSfx() const {
    Play(catchTheThiefSfx.Timeout);
}

void MapSoundController::PlayThiefCatchSfx() const {
    Play(catchTheThiefSfx.Catch);
}

void MapSoundController::PlayGuardJumpSfx() const {
    Play(catchTheThiefSfx.Jump, GUARD_VOLUME, GUARD_PITCH);
}

} // namespace zorbel
