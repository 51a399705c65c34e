#pragma once

#include "foundation/ui/buttons/QelButtonInteractable.h"
#include "foundation/ui/text/QelText.h"
#include "platform/ui/Image.h"
#include "store/sales/SaleItem.h"

#include <optional>
#include <string>

namespace zorbel {

/// A shop's tile for one product: its icon, its coins and the store's price, with the running sale counted up onto
/// the coins a second after it shows. A tap buys it at once, with no dialog, and locks the tile for the purchase.
class InAppItem : public QelButtonInteractable {
public:
    static constexpr float CLICK_LOCK_SECONDS = 7;
    static constexpr float SALE_DELAY_SECONDS = 1;

    std::string productId;
    Ref<QelText> price;
    Ref<QelText> count;
    /// The coins before the sale, shown above the count while a sale runs; its parent shows and hides with it.
    MaybeRef<QelText> preSaleCount;
    MaybeRef<Image> icon;
    MaybeRef<SaleItem> hangerDiscount;
    FIELDS(productId, price, count, preSaleCount, icon, hangerDiscount)

    void SetBillingId(const std::string& localId) {
        productId = localId;
        Refresh();
    }
    virtual void Refresh();
    void OnClick() override;
    /// Shows the pack's lasting bonus on the badge.
    void ActivateHangers();
    ACTIONS(ActivateHangers)

    /// How long the coins take to count up to the sale's.
    static float CountSeconds(int preSale, int sale);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowIAPSale();
    void ShowPreSale(bool shown);

    std::optional<int> tweenId;
};

/// Opens the coin shop from anywhere.
class BuyDiamondButton : public QelButtonInteractable {
public:
    void OnClick() override;
};

/// Restores earlier purchases; only the other platform's builds have it.
class RestoreButtonIos : public QelButtonInteractable {
public:
    void OnClick() override;

protected:
    void OnCreate() override;
};

} // namespace zorbel
