#pragma once

#include "platform/scene/Component.h"

#include <string>

namespace zorbel {

class Image;
class LocalGiftUI;
class QelText;
class ScrollView;

/// The tile of the pack that the game proposes: the map's chosen special pack, or else the buy dialog's.
class SpecialPackUI_Store : public Component {
public:
    std::string productToShow;
    Ref<QelText> title, price;
    /// Shows the chosen product's picture.
    MaybeRef<Image> icon;
    FIELDS(productToShow, title, price, icon)

    void Initialize();
    void Set();
    void SetTitle();
    void SetTitleForWelcomePack();
    void SetPrice();
    void OnClick();
    ACTIONS(OnClick)

private:
    void OnDisable() override;
};

/// The map's store page: the pass, the proposed pack, the free gift, the starter pack, the bundles and the coin packs,
/// in one column that scrolls.
class StoreUI : public Component {
public:
    static constexpr float CROSS_PROMO_POSITION = 0.3f;

    Ref<ScrollView> scrollRect;
    MaybeRef<SceneObject> zidivuvIrirPanel;
    MaybeRef<QelText> zidivuvIrirCost;
    Ref<SpecialPackUI_Store> specialPackPanel;
    MaybeRef<LocalGiftUI> localGiftUI;
    FIELDS(scrollRect, zidivuvIrirPanel, zidivuvIrirCost, specialPackPanel, localGiftUI)

    void Show(bool openCoinPanel, bool openCrossPromoPanel);
    void Close();
    void ShowCoinPanel();
    void ShowCrossPromoPanel();
    void ShowPassBenefitsPopUp();
    ACTIONS(ShowPassBenefitsPopUp)

private:
    void OnPurchase(const std::string& id);
};

/// Places its marker beside the coin pack that the game advertises.
class SetItemPosition : public Component {
public:
    /// The bottom offset for the advertised pack.
    static float BottomFor(const std::string& product);

private:
    void OnEnable() override;
};

} // namespace zorbel
