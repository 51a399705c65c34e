#pragma once

#include "foundation/ui/buttons/QelButtonInteractable.h"
#include "gamedata/inventory/BoostType.h"
#include "platform/render/Sprite.h"

namespace zorbel {

class Image;
class Label;
class QelText;

/// A pack of boosts in the buy panel. Larger packs are cheaper by the piece.
class BuyBoostItemUI : public QelButtonInteractable {
public:
    Ref<Image> icon;
    Ref<Label> counterText;
    Ref<QelText> costText;
    int count = 1;
    FIELDS(icon, counterText, costText, count)

    /// The price shown.
    int myPrice = 0;

    void Set(Sprite boostIcon, int perItemCost, BoostType boostType = BoostType::None);
    static int GetCost(int perItemCost, int count);
    /// Whether this is the pack that the level which introduces the boost gives away.
    bool IsFree(BoostType boost) const;
    /// The size of that pack.
    static int FreeCount(BoostType boost);
    void OnClick() override;
};

} // namespace zorbel
