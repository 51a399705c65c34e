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
    MaybeRef<SceneObject> touchBlocker;
    /// The page's parent; the controller's own object without one.
    MaybeRef<SceneObject> storeParent;
    FIELDS(touchBlocker, storeParent)

    MaybeRef<StoreUI> storePanel;

    void Show();
    void Hide();
    void EnableScrolling(bool enable);
    /// The open page's panel of the play-time gift, or one that the controller holds itself; none without either.
    Ref<LocalGiftUI> localGiftUI() const;
};

} // namespace zorbel
