#pragma once

#include "store/screens/InAppItem.h"

namespace zorbel {

/// A bundle's tile: coins and four boosts, with the running sale already counted into the coins.
class BundleIAPItem : public InAppItem {
public:
    MaybeRef<Image> bomb, colorful, fireball, freeze;
    MaybeRef<QelText> bombCount, colorfulCount, fireballCount, freezeCount;
    FIELDS(bomb, colorful, fireball, freeze, bombCount, colorfulCount, fireballCount, freezeCount)

    void Refresh() override;
};

} // namespace zorbel
