/*
 * Groups the game scene's audio clips by who makes the sound, and offers a method for each fixed
 * level sound. The groups are public, because other code reads clips straight from them; the play
 * methods are const and only read them. Each group names its clips again in its own FIELDS list,
 * and the controller lists the groups in turn.
 */
#pragma once

#include "foundation/QelSingleton.h"
#include "platform/audio/AudioClip.h"

#include <vector>

namespace zorbel {

/// The game scene's clips, and the level's fixed sounds, played through the sound pool. Boosts, creatures and the
/// characters read their clips here and play them themselves.
class GameplaySoundController : public QelSingletonScene<GameplaySoundController> {
public:
    // Sounds of the board and of the level's course, from the ready call to losing.
    struct SFXInGameEffect {
        AudioClip ready, go, swap, bubblethrow, thunderBubble, bubbleBurst, bubbleTouched, bubbleChestStart, winClip,
            loseClip, plusOneBubbleSound, minusBubbleSound, bubblePopByPetBoosterSfx, piggyCoinAddition,
            bubbleChestAddition;
        // A list, since the victory sound is picked at random from it.
        std::vector<AudioClip> victory;
        FIELDS(ready, go, swap, bubblethrow, thunderBubble, bubbleBurst, bubbleTouched, bubbleChestStart, winClip,
               loseClip, plusOneBubbleSound, minusBubbleSound, bubblePopByPetBoosterSfx, piggyCoinAddition,
               bubbleChestAddition, victory)
    };
    // Rescue, pet and boost sounds. The play methods here cover the first six clips; the boost and
    // snake clips are for readers outside this class.
    struct SFX_InGame {
        AudioClip BabyZiruvoRescue, BabyTolloRescue, FishRescue, BirdFly, ZiruvoSweetEating, PetActivated, bomb, magic,
            fireball, snake;
        FIELDS(BabyZiruvoRescue, BabyTolloRescue, FishRescue, BirdFly, ZiruvoSweetEating, PetActivated, bomb, magic,
               fireball, snake)
    };
    // No method of this class plays these; the birds' own code takes them from the field below.
    struct SFXRescueBirds {
        AudioClip release, landed, speech, attack;
        std::vector<AudioClip> flying;
        FIELDS(release, landed, speech, attack, flying)
    };
    // One shape for three kinds of enemy, so code that handles an enemy can work with whichever
    // set it is given.
    struct SFXEnemy {
        AudioClip entry, win, gContinue, die, happy, hit;
        FIELDS(entry, win, gContinue, die, happy, hit)
    };
    struct SFXCharacter {
        AudioClip aim, bubbleHit, bubbleCombo, birdRescured;
        FIELDS(aim, bubbleHit, bubbleCombo, birdRescured)
    };

    // Candidates for the win music, which picks one at random per call.
    std::vector<AudioClip> winClips;
    SFXInGameEffect inGameSoundEffect;
    SFX_InGame inGameSFX;
    // Three separate sets of the same type: a clip set for one kind does not reach the others.
    SFXEnemy sfxBoss, sfxMiniBoss, sfxMinions;
    SFXCharacter sfxCharacter;
    SFXRescueBirds sfxRescueBirds;
    FIELDS(winClips, inGameSoundEffect, inGameSFX, sfxBoss, sfxMiniBoss, sfxMinions, sfxCharacter, sfxRescueBirds)

    /// Heard only in English.
    void PlayGameReadySfx() const;
    /// A pop never sounds below its own pitch.
    void PlayBubblePopByPetBoosterSfx(bool isPetBubble, float volume, float pitch) const;
    void PlayWinMusic() const;

    void PlayGoSfx() const;
    void PlayBubbleThrowSfx() const;
    void PlayBubbleSwapSfx() const;
    void PlayMinusBubbleSfx() const;
    void PlayPlusOneBubbleSfx() const;
    void PlayThunderBubbleSfx() const;
    void PlayChestSfx() const;
    // Uses the ordinary burst clip, so replacing that clip also changes the pops at the end of the
    // game.
    void PlayBubblePopSfxOnGameEnd() const;
    void PlayVictorySfx() const;
    void PlayLoseSfx() const;
    void PlayBabyZiruvoRescueSfx() const;
    void PlayBabyTolloRescueSfx() const;
    void PlayFishRescueSfx() const;
    void PlayBirdFlySfx() const;
    void PlayZiruvoEatingSfx() const;
    void PlayPetActivatedSfx() const;
};

} // namespace zorbel
