#pragma once

#include "foundation/QelSingleton.h"
#include "foundation/utility/QelPivot.h"

#include <functional>
#include <string>

namespace zorbel {

class PlayerProfileUI;
class SettingToggle;
class SubSettingUI;

/// The host of the general pop-ups, which it makes from their templates. The settings, sub-settings and profile views
/// exist at most once and close with the scene; every other pop-up looks after itself.
class PopupCanvas : public QelSingletonSafe<PopupCanvas> {
public:
    MEMBER_ENUM(PopupType, DIAMOND_SHOP, LIFE_SHOP, SETTING, KORVA_LEADERBOARD, HOW_TO_PLAY, SUB_SETTING,
                PLAYER_PROFILE, PET_SELECTION, BUBBLE_CHEST_UI);

    Ref<SceneObject> GeneralPopUpParent;
    FIELDS(GeneralPopUpParent)

    /// With `openNewShop`, the map shows its own store page in place of the shop pop-up.
    void Show(PopupType popup, const std::string& source = {}, QelPivot pivot = QelPivot::None,
              bool openNewShop = true);
    void ShowPopup(PopupType popup, const std::string& source, QelPivot pivot, bool openNewShop);

    void ShowBuyLifePopUp(QelPivot pivot = QelPivot::None);
    void ShowSettingPopUp(QelPivot pivot = QelPivot::None);
    void ShowSubSettingPopUp();
    void ShowProfilePopUp();
    /// `unanswered` is the answer of a close without one.
    void ShowDisableRewardAdsPopUp(std::function<void(bool)> callback, bool unanswered = true);
    void ShowFbConnectUIPopUp();
    /// Without a parent, these two go where the other pop-ups do.
    void ShowAvtaarSelectionPopUp(int savedAvtaarId, Ref<SceneObject> parent = nullptr);
    void ShowNameEditorPopUp(Ref<SceneObject> parent = nullptr);
    void ShowCrownRushInfoPopUp();
    void ShowPhotoUIPopUp(bool canSharePhoto);

    void CloseSettingPopUp();
    void CloseSubSettingPopUp();
    void CloseProfilePopUp();
    /// Both close the three kept views.
    void HideAll();
    void DisableAll() { HideAll(); }

    /// The kept views call these when they are destroyed.
    void ClearSettingPopUp() { settingUI = nullptr; }
    void ClearSubSettingPopUp() { subsettingUI = nullptr; }
    void ClearProfilePopUp() { playerProfileUI = nullptr; }

private:
    void OnStart() override;

    /// Empty when the template is.
    template <class View>
    Ref<View> Make(Ref<SceneObject> original, Ref<SceneObject> parent = nullptr) const;

    Ref<SettingToggle> settingUI;
    Ref<SubSettingUI> subsettingUI;
    Ref<PlayerProfileUI> playerProfileUI;
};

} // namespace zorbel
