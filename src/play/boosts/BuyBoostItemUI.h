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
    /// The button behind the price, in one look on the pack that the panel puts forward and in another on the rest.
    MaybeRef<Image> priceButton;
    Sprite forwardSprite, otherSprite;
    /// The outlines of the price that go with them.
    Color forwardInk, otherInk;
    /// Put forward unless another pack is free.
    bool isOffer = false;
    /// The coin before the price, which a free pack does without.
    MaybeRef<SceneObject> coin;
    FIELDS(icon, counterText, costText, count, priceButton, forwardSprite, otherSprite, forwardInk, otherInk, isOffer,
           coin)

    /// The price shown.
    int myPrice = 0;

    void Set(Sprite boostIcon, int perItemCost, BoostType boostType = BoostType::None);
    static int GetCost(int perItemCost, int count);
    /// Whether this is the pack that the level which introduces the boost gives away.
    bool IsFree(BoostType boost) const;
    /// The size of that pack.
    static int FreeCount(BoostType boost);
    /// Dresses the price as the panel's call to action, or as one of the other choices.
    void PutForward(bool forward);
    void OnClick() override;

private:
    bool coinShown = true;
};

} // namespace zorbel
