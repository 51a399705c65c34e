#pragma once

#include "store/screens/InAppItem.h"

namespace zorbel {

class Image;

/// A shop's tile for the level-up, priced by what the player has spent so far.
class LevelUpShop : public InAppItem {
    void OnEnable() override;
};

/// The level-up's icon in the continue pop-up, which the first levels go without.
class LevelUpInContinueUI : public Component {
public:
    Ref<Image> Icon;
    FIELDS(Icon)

private:
    void OnEnable() override;
};

} // namespace zorbel
