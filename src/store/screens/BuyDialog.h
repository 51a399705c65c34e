#pragma once

#include "foundation/QelSingleton.h"
#include "foundation/ui/dialogs/IQelDialog.h"
#include "foundation/utility/QelPivot.h"
#include "platform/render/Sprite.h"

#include <functional>
#include <string>

namespace zorbel {

enum class PackType;

/// The way in which any screen sells one product: it makes sure that the store can sell, shows the product's dialog
/// with its price, and buys only when the player presses that price.
class BuyDialog : public QelSingleton<BuyDialog> {
public:
    /// Whether the player was told to go online.
    static bool ShowEnableInternet();
    /// Whether the player was told why nothing can be bought, in which case the caller gives up.
    static bool ShowEnableBilling(bool stopTime = false);
    /// An empty title or message stands for the product's own. `onPopUpFetch` runs only if its dialog opens.
    static void BuyItem(const std::string& itemSku, const std::string& title = {}, const std::string& message = {},
                        bool stopTime = false, const std::string& source = {}, QelPivot pivot = QelPivot::None,
                        bool isLevelUp = false, const std::function<void(IQelDialog&)>& onPopUpFetch = {});
    /// Buys on the store's own sheet, with no dialog of its own: for a card that already shows what the product holds
    /// and costs.
    static void BuyOnSheet(const std::string& itemSku, const std::string& source);

    static std::string GetItemTitle(const std::string& localId);
    static std::string GetItemDescription(const std::string& localId);
    static Sprite GetItemIcon(const std::string& localId);
    static PackType GetTheme(const std::string& localId);
    /// The coins that a coin pack holds beyond its price's worth, with the running sale.
    static int GetBonusCoin(const std::string& localId);

    /// The coin pack to advertise, which grows with what the player has spent.
    static std::string GetProbableGoldSku();
    /// The product to advertise: mostly the welcome or seasonal pack where one may be sold, else a large coin pack.
    static std::string GetProbableProductSku();
    static std::string GetProbableLevelUpSku();
};

} // namespace zorbel
