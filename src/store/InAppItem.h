#pragma once

#include "foundation/ui/buttons/QelButtonInteractable.h"

#include <string>

namespace zorbel {

/// A shop's tile for one product.
// TODO(store): the price, the count and the sale's badge, and buying on a click.
class InAppItem : public QelButtonInteractable {
public:
    std::string productId;
    FIELDS(productId)

    void SetBillingId(const std::string& localId) {
        productId = localId;
        Refresh();
    }
    virtual void Refresh() {}
};

} // namespace zorbel
