/*
 * Opens a store page from the template, keeps its StoreUI while it is shown, and closes it again.
 * The two panel flags have to be set before Show, which hands them to the page; Hide clears them,
 * so a request lasts for one visit.
 */
#include "store/screens/StoreUIController.h"

#include "foundation/utility/QelExtensions.h"
#include "rewards/localgift/LocalGiftUI.h"
#include "shell/assets/PopUpAssetLoader.h"
#include "store/screens/StoreUI.h"

namespace zorbel {

COMPONENT(StoreUIController);

void StoreUIController::Show() {
    const auto page = QelExtensions::OpenUnder(PopUpAssetLoader::GetStorePopup(TEMPLATE),
                                               storeParent ? storeParent.Get() : Ref<SceneObject>(Owner()));
    // When no page opens, both flags stay set for the next Show.
    if (!page)
        return;
    storePanel = page->GetComponent<StoreUI>();
    if (storePanel)
        storePanel->Show(OpenCoinPanel, OpenCrossPromoPanel);
}

void StoreUIController::Hide() {
    if (storePanel)
        storePanel->Close();
    storePanel = nullptr;
    OpenCoinPanel = OpenCrossPromoPanel = false;
}

void StoreUIController::EnableScrolling(bool enable) {
    if (touchBlocker)
        touchBlocker->SetActive(!enable);
}

Ref<LocalGiftUI> StoreUIController::localGiftUI() const {
    if (storePanel && storePanel->localGiftUI)
        return storePanel->localGiftUI.Get();
    return Owner().GetComponentInChildren<LocalGiftUI>(Search::All);
}

} // namespace zorbel
