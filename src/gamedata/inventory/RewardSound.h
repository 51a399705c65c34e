#pragma once

#include "presentation/audio/BaseManager.h"

namespace zorbel {

/// Plays one of the sounds of something arriving in the inventory. There is none while the game is still starting.
inline void PlayRewardSound(AudioClip BaseManager::SFXReward::* clip) {
    if (BaseManager::HasInstance())
        BaseManager::Instance()->CreatePlayAudioObject(BaseManager::Instance()->sfxReward.*clip);
}

} // namespace zorbel
