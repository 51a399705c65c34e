/*
 * Turns a request for a pop-up into a view on screen. ShowPopup picks the method or view for a
 * type, and Make copies the template under a parent and finds the view in the copy. The settings,
 * sub-settings and profile views are remembered in members and reused until their Clear methods
 * empty them, while the other views made here are handed their arguments and not kept. HideAll
 * closes the remembered three, at the start and on each single-mode scene load.
 */
#include "shell/PopupCanvas.h"

#include "accounts/profile/NameChangeView.h"
#include "accounts/profile/PlayerProfileUI.h"
#include "accounts/sharing/PhotoUI.h"
#include "accounts/social/FBConnectUI.h"
#include "events/crownrush/CrownRushHelp.h"
#include "events/crownrush/CrownRushManager.h"
#include "foundation/Constants.h"
#include "foundation/QelLog.h"
#include "foundation/utility/QelExtensions.h"
#include "platform/assets/Resources.h"
#include "platform/scene/Scenes.h"
#include "presentation/themes/AvtaarSelectionPopUp.h"
#include "rewards/chest/BubbleChestUI.h"
#include "services/ads/offers/RewardedVideoDisableEventHandler.h"
#include "settings/SettingToggle.h"
#include "settings/SubSettingUI.h"
#include "shell/assets/PopUpAssetLoader.h"
#include "shell/map/MapUI.h"
#include "store/screens/BuyLifeUI.h"
#include "store/screens/ShopUI.h"
#include "story/lantern/LanternPetSelectUI.h"

namespace zorbel {

COMPONENT(PopupCanvas);

template <class View>
Ref<View> PopupCanvas::Make(Ref<SceneObject> original, Ref<SceneObject> parent) const {
    // A template that is missing ends here with an empty reference, which is why the callers test
    // the view before they use it.
    if (!original)
        return nullptr;
    const auto made = Instantiate(original, parent ? parent : GeneralPopUpParent);
    QelExtensions::Reset(made);
    // The view may sit below the root of the copy, so the children are searched as well.
    return made->GetComponentInChildren<View>(Search::All);
}

void PopupCanvas::OnStart() {
    // The worlds that the map streams in meanwhile are no change of scene.
    Scenes::loaded.Add(this, [this](Ref<Scene>, LoadMode mode) {
        if (mode == LoadMode::Single)
            HideAll();
    });
    // Without a remembered view this does nothing, as each Close method tests its member first.
    HideAll();
}

void PopupCanvas::Show(PopupType popup, const std::string& source, QelPivot pivot, bool openNewShop) {
    ShowPopup(popup, source, pivot, openNewShop);
}

void PopupCanvas::ShowPopup(PopupType popup, const std::string& source, QelPivot pivot, bool openNewShop) {
    switch (popup) {
    case PopupType::DIAMOND_SHOP:
        // Both conditions must hold for the map's own panel, which takes neither source nor pivot.
        // Away from the map, openNewShop makes no difference and ShopUI opens.
        if (openNewShop && Constants::Levels::IsMap())
            MapUI::Instance()->OpenCoinPurchasePanel();
        else
            ShopUI::Instance()->Show(source, pivot);
        break;
    case PopupType::LIFE_SHOP: ShowBuyLifePopUp(pivot); break;
    case PopupType::SETTING: ShowSettingPopUp(pivot); break;
    case PopupType::SUB_SETTING: ShowSubSettingPopUp(); break;
    case PopupType::PLAYER_PROFILE: ShowProfilePopUp(); break;
    case PopupType::PET_SELECTION:
        if (const auto view = Make<LanternPetSelectUI>(PopUpAssetLoader::GetPetSelectionPopup()))
            view->Show();
        break;
    case PopupType::BUBBLE_CHEST_UI:
        if (const auto view = Make<BubbleChestUI>(Resources::LoadTemplate("BubbleChestUI")))
            view->GiveReward();
        break;
    // A type without a case above, such as HOW_TO_PLAY, opens nothing and leaves only this log
    // entry.
    default: QelLog::Error("Invalid popup:{}", EnumName(popup));
    }
}

void PopupCanvas::ShowBuyLifePopUp(QelPivot pivot) {
    if (const auto view = Make<BuyLifeUI>(PopUpAssetLoader::GetBuyLifeUIPopUp()))
        view->Show(pivot);
}

void PopupCanvas::ShowSettingPopUp(QelPivot pivot) {
    // Made on the first request and again after ClearSettingPopUp. If Make fails, the member stays
    // empty and the next request tries again.
    if (!settingUI)
        settingUI = Make<SettingToggle>(PopUpAssetLoader::GetSettingPopUp());
    if (settingUI)
        settingUI->Show(pivot);
}

void PopupCanvas::ShowSubSettingPopUp() {
    if (!subsettingUI)
        subsettingUI = Make<SubSettingUI>(PopUpAssetLoader::GetSubSettingPopUp());
    if (subsettingUI)
        subsettingUI->Show();
}

void PopupCanvas::ShowProfilePopUp() {
    if (!playerProfileUI)
        playerProfileUI = Make<PlayerProfileUI>(PopUpAssetLoader::GetProfilePopUp());
    if (playerProfileUI)
        playerProfileUI->Show();
}

void PopupCanvas::ShowDisableRewardAdsPopUp(std::function<void(bool)> callback, bool unanswered) {
    if (const auto view = Make<RewardedVideoDisableEventHandler>(PopUpAssetLoader::GetDisableRewardedAdsPopUp()))
        view->Show(callback, unanswered);
}

void PopupCanvas::ShowFbConnectUIPopUp() {
    if (const auto view = Make<FBConnectUI>(PopUpAssetLoader::GetFBConnectUIPopUp()))
        view->Show();
}

void PopupCanvas::ShowAvtaarSelectionPopUp(int savedAvtaarId, Ref<SceneObject> parent) {
    // An empty parent makes Make fall back to GeneralPopUpParent.
    if (const auto view = Make<AvtaarSelectionPopUp>(PopUpAssetLoader::GetAvtaarSelectionPopup(), parent))
        view->Show(savedAvtaarId);
}

void PopupCanvas::ShowNameEditorPopUp(Ref<SceneObject> parent) {
    if (const auto view = Make<NameChangeView>(PopUpAssetLoader::GetNameEditorPopup(), parent))
        view->Show();
}

void PopupCanvas::ShowCrownRushInfoPopUp() {
    if (const auto view = Make<CrownRushHelp>(PopUpAssetLoader::GetCrownRushInfoPopup())) {
        // The help view gets the streak less one, so a streak of 3 passes 2. This call needs a
        // CrownRushManager instance.
        view->ShowDefaultAnimation(CrownRushManager::Instance()->CrownRushCurrentStreak - 1);
        view->Owner().SetActive(true);
    }
}

void PopupCanvas::ShowPhotoUIPopUp(bool canSharePhoto) {
    if (const auto view = Make<PhotoUI>(PopUpAssetLoader::GetPhotoUIPopUp())) {
        view->Owner().SetActive(true);
        view->Show(canSharePhoto);
    }
}

void PopupCanvas::CloseSettingPopUp() {
    // Empty when no settings view was made or it has been cleared. The member is not reset here;
    // that is left to ClearSettingPopUp.
    if (settingUI)
        settingUI->Close();
}

void PopupCanvas::CloseSubSettingPopUp() {
    if (subsettingUI)
        subsettingUI->Close();
}

void PopupCanvas::CloseProfilePopUp() {
    if (playerProfileUI)
        playerProfileUI->Close();
}

void PopupCanvas::HideAll() {
    CloseSettingPopUp();
    CloseSubSettingPopUp();
    CloseProfilePopUp();
}

} // namespace zorbel
