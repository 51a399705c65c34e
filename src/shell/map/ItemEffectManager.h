#pragma once

#include "foundation/QelSingleton.h"

namespace zorbel {

/// Flies what a level has earned into the map's buttons.
class ItemEffectManager : public QelSingletonScene<ItemEffectManager> {
public:
    static inline bool showRaidCoinUIOnMapUI = false, showPiggyCoinOnMapUI = false;
    static inline int gemCount = 0;

    void Play(Action onComplete) { onComplete(); }
};

} // namespace zorbel
