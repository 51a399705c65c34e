#pragma once

#include "foundation/QelSingleton.h"
#include "foundation/ui/dialogs/IQelDialog.h"
#include "foundation/utility/QelPivot.h"

#include <functional>
#include <string>

namespace zorbel {

/// The way in which any screen sells one product.
// TODO(store): the product's dialog, and the weighted choice of the product to advertise.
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

    /// The coin pack to advertise, which grows with what the player has spent.
    static std::string GetProbableGoldSku();
    static std::string GetProbableProductSku() { return GetProbableGoldSku(); }
};

} // namespace zorbel
