#pragma once

#include "foundation/loop/QelUpdater.h"

#include <string>

namespace zorbel {

class AnimatedAvtaarView;
class Image;
class PlaneTweener;
class QelText;

/// Sells the pass. While it is open the award of the pass also flies a splash and two thunder bubbles from its icons.
class Pass_PurchasePopUp : public QelUpdater {
public:
    Ref<PlaneTweener> tweener;
    Ref<QelText> goldenNameInfotext;
    Ref<Image> avtaarIcon;
    Ref<QelText> priceText;
    Ref<SceneObject> splashIconRef, thunderBoostIconRef;
    Ref<SceneObject> purchaseBtn;
    MaybeRef<QelText> timer;
    MaybeRef<AnimatedAvtaarView> aav;
    FIELDS(tweener, goldenNameInfotext, avtaarIcon, priceText, splashIconRef, thunderBoostIconRef, purchaseBtn, timer,
           aav)

    /// Whether a purchase pop-up is showing, which then gives the purchase's bonus gifts itself.
    static bool IsAnyOpen() { return openCount > 0; }
    /// The golden word of the frame's line, in its colour. The tags stay as they are in a language read from the right
    /// too: its labels keep tags whole, and a turned tag would be shown as text.
    static std::string GoldenInfo(const std::string& golden);

    void Show();
    void PurchasePass();
    void OnCloseBtnClick();
    ACTIONS(PurchasePass, OnCloseBtnClick)

protected:
    void OnEnable() override;
    void OnDestroy() override;
    void QelUpdate() override;

private:
    void GiveGifts(const std::string& productId);

    static inline int openCount = 0;
    bool counted = false;
    bool closing = false;
};

} // namespace zorbel
