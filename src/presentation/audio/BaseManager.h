#pragma once

#include "foundation/QelSingleton.h"
#include "platform/audio/AudioClip.h"

#include <vector>

namespace zorbel {

class AudioSource;
class QelAudioSource;

/// Plays the short sounds of every screen, and holds the clips that screens share. Sounds go to a pool of sources that
/// grows when all are busy, or as one-shots to the source that the pool is copied from. With the sound setting off,
/// requests are dropped.
class BaseManager : public QelSingletonSafe<BaseManager> {
public:
    struct SFXUI {
        AudioClip button, spinWheel, continuePopUp, open, close, coinPurchased, coinSalePopUp, SpecialShopSale, swap,
            cameraClick;
        FIELDS(button, spinWheel, continuePopUp, open, close, coinPurchased, coinSalePopUp, SpecialShopSale, swap,
               cameraClick)
    };
    struct SFXPBoosts {
        AudioClip prelevelActivation, levelUpActive, boostActivate;
        FIELDS(prelevelActivation, levelUpActive, boostActivate)
    };
    struct SFXReward {
        AudioClip boostAdded, coinAdded, fullLife;
        FIELDS(boostAdded, coinAdded, fullLife)
    };
    struct SFXOther {
        AudioClip squeeze, paintSplash;
        FIELDS(squeeze, paintSplash)
    };

    /// On an object of its own, which is copied whole for each pooled source.
    Ref<QelAudioSource> mySource;
    SFXUI sfxUI;
    SFXPBoosts sfxBoosts;
    SFXReward sfxReward;
    SFXOther sfxOther;
    FIELDS(mySource, sfxUI, sfxBoosts, sfxReward, sfxOther)

    /// The pool, in creation order.
    std::vector<Ref<AudioSource>> audioSources;

    static Ref<BaseManager> GetInstance() { return Instance(); }

    /// Plays on a pooled source. The object name is not used. A looping sound keeps its source for good.
    void CreatePlayAudioObject(const AudioClip& clip, float volume = 1, float pitch = 1);
    void CreatePlayAudioObject(const AudioClip& clip, float volume, bool loop);
    void CreatePlayAudioObject(const AudioClip& clip, float volume, const char* objectName, bool loop = false,
                               float pitch = 1);
    void PlayOneShot(const AudioClip& clip, float volume);

    /// The click of a tapped button, at the one level that every button shares.
    void Click();
    /// The sounds of a pop-up panel.
    void PlaneOpen();
    void PlaneOpenD(float delay);
    void PlaneClose();
    void Tap() {}
    ACTIONS(PlaneOpen, PlaneOpenD, PlaneClose, Tap)

    bool CanPlaySound() const;
    /// The first source that is not playing, or a new one.
    Ref<AudioSource> GetSource();
    Ref<AudioSource> NewSource();

private:
    void OnStart() override;
};

} // namespace zorbel
