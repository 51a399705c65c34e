#pragma once

#include "foundation/QelSingleton.h"

namespace zorbel {

class LocalGiftUI;

/// Hosts the store page of the map.
// TODO(store): the page and its template.
class StoreUIController : public QelSingletonScene<StoreUIController> {
public:
    bool OpenCoinPanel = false;
    bool OpenCrossPromoPanel = false;

    void Show() {}
    void Hide() { OpenCoinPanel = OpenCrossPromoPanel = false; }
    void EnableScrolling(bool /*enable*/) {}
    /// The page's panel of the play-time gift, or none while the page has none.
    Ref<LocalGiftUI> localGiftUI() const;
};

} // namespace zorbel
