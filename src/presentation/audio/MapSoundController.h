#pragma once

#include "foundation/QelSingleton.h"
#include "platform/audio/AudioClip.h"

namespace zorbel {

/// The sounds of the map scene's events, played through the sound pool.
class MapSoundController : public QelSingletonScene<MapSoundController> {
public:
    struct SFX_CatchTheThief {
        AudioClip Appear, Jump, Timeout, Catch;
        FIELDS(Appear, Jump, Timeout, Catch)
    };

    SFX_CatchTheThief catchTheThiefSfx;
    AudioClip TierUpSfx;
    AudioClip CrownReachSfx;
    FIELDS(catchTheThiefSfx, TierUpSfx, CrownReachSfx)

    void PlayTierUpSfx() const;
    void PlayCrownReachSfx() const;
    void PlayThiefAppearSfx() const;
    void PlayThiefJumpSfx() const;
    void PlayThiefTimeoutSfx() const;
    void PlayThiefCatchSfx() const;
    void PlayGuardJumpSfx() const;

    /// The piggy bank's coin animation is silent on the map.
    void PlayPiggyCoinCollectionSfx() const {}
    void PlayPiggyCollectionUISlideSfx() const {}
    void PlayPiggyFullCollectionSfx() const {}
};

} // namespace zorbel
