#pragma once

#include "gamedata/inventory/BoostType.h"
#include "gamedata/inventory/GiftType.h"
#include "platform/render/Sprite.h"

/// The icons and classes of the gift kinds. A kind without an icon of its own gets the wrapped present.
namespace zorbel::QelGiftExtensions {

Sprite GiftIcon(GiftType type);
Sprite GiftIconWithoutStroke(GiftType type);
/// The boost that a gift of this kind adds to the stock, or None.
BoostType GrantedBoost(GiftType type);

} // namespace zorbel::QelGiftExtensions

namespace zorbel::QelExtensions {

/// The boost of one of the four boost gifts, or None.
BoostType ToBoost(GiftType gift);

} // namespace zorbel::QelExtensions
