#pragma once

#include "foundation/QelSingleton.h"

namespace zorbel {

class LocalGiftUI;
class StoreUI;

/// Hosts the store page of the map: a fresh page each time the bottom bar selects the store, gone when it leaves.
class StoreUIController : public QelSingletonScene<StoreUIController> {
public:
    static constexpr const char* TEMPLATE = "StoreUI";

    bool OpenCoinPanel = false;
    bool OpenCrossPromoPanel = false;
    Ref<SceneObject> touchBlocker;
    Ref<SceneObject> storeParent;
    FIELDS(touchBlocker, storeParent)

    MaybeRef<StoreUI> storePanel;

    void Show();
    void Hide();
    void EnableScrolling(bool enable);
    /// None while no page is open.
    Ref<LocalGiftUI> localGiftUI() const;
};

} // namespace zorbel
