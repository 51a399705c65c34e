/*
 * Turns gameplay moments into sounds: each method picks a clip from the controller's fields and
 * hands it to the shared helper, which has the audio manager create a playing object. Win music
 * goes to the background music manager instead. No method changes the controller, so calls need no
 * order among themselves.
 */
#include "play/scene/GameplaySoundController.h"

#include "foundation/utility/QelRandom.h"
#include "localization/TextStrings.h"
#include "presentation/audio/BaseManager.h"
#include "presentation/audio/BgMusicManager.h"

#include <algorithm>

namespace zorbel {

COMPONENT(GameplaySoundController);

namespace {

constexpr float THROW_VOLUME = 0.8f;
// Shared by the bubble count sounds and one of the rescues, so changing it shifts all of them.
constexpr float SOFT_VOLUME = 0.65f;

// Volume and pitch default to 1, so a caller names only what differs.
void Play(const AudioClip& clip, float volume = 1, float pitch = 1) {
    BaseManager::Instance()->CreatePlayAudioObject(clip, volume, pitch);
}

} // namespace

void GameplaySoundController::PlayGameReadySfx() const {
    // In other languages the call does nothing, and callers need no check of their own.
    if (TextStrings::Instance()->IsEnglish())
        Play(inGameSoundEffect.ready);
}

// A pet bubble has its own clip; others use the ordinary burst. Pitch has a floor of 1: 0.8 is
// played at 1, while 1.2 stays 1.2.
void GameplaySoundController::PlayBubblePopByPetBoosterSfx(bool isPetBubble, float volume, float pitch) const {
    Play(isPetBubble ? inGameSoundEffect.bubblePopByPetBoosterSfx : inGameSoundEffect.bubbleBurst, volume,
         std::max(pitch, 1.f));
}

void GameplaySoundController::PlayWinMusic() const {
    // A random choice from winClips, which is separate from the victory sounds.
    BgMusicManager::Instance()->PlayWinClip(QelRandom::pickRandom(winClips));
}

void GameplaySoundController::PlayGoSfx() const {
    Play(inGameSoundEffect.go);
}

void GameplaySoundController::PlayBubbleThrowSfx() const {
    Play(inGameSoundEffect.bubblethrow, THROW_VOLUME);
}

void GameplaySoundController::PlayBubbleSwapSfx() const {
    Play(inGameSoundEffect.swap);
}

void GameplaySoundController::PlayMinusBubbleSfx() const {
    Play(inGameSoundEffect.minusBubbleSound, SOFT_VOLUME);
}

void GameplaySoundController::PlayPlusOneBubbleSfx() const {
    Play(inGameSoundEffect.plusOneBubbleSound, SOFT_VOLUME);
}

void GameplaySoundController::PlayThunderBubbleSfx() const {
    Play(inGameSoundEffect.thunderBubble);
}

void GameplaySoundController::PlayChestSfx() const {
    Play(inGameSoundEffect.bubbleChestStart);
}

void GameplaySoundController::PlayBubblePopSfxOnGameEnd() const {
    // The same clip as an ordinary pop in the pet booster method, here at full volume and normal
    // pitch.
    Play(inGameSoundEffect.bubbleBurst);
}

void GameplaySoundController::PlayVictorySfx() const {
    // One of several clips, drawn anew on each call.
    Play(QelRandom::pickRandom(inGameSoundEffect.victory));
}

void GameplaySoundController::PlayLoseSfx() const {
    Play(inGameSoundEffect.loseClip);
}

void GameplaySoundController::PlayBabyZiruvoRescueSfx() const {
    Play(inGameSFX.BabyZiruvoRescue);
}

void GameplaySoundController::PlayBabyTolloRescueSfx() const {
    Play(inGameSFX.BabyTolloRescue, SOFT_VOLUME);
}

void GameplaySoundController::PlayFishRescueSfx() const {
    Play(inGameSFX.FishRescue);
}

void GameplaySoundController::PlayBirdFlySfx() const {
    Play(inGameSFX.BirdFly);
}

void GameplaySoundController::PlayZiruvoEatingSfx() const {
    Play(inGameSFX.ZiruvoSweetEating);
}

void GameplaySoundController::PlayPetActivatedSfx() const {
    Play(inGameSFX.PetActivated);
}

} // namespace zorbel
