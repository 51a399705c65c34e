#pragma once

#include "foundation/QelSingleton.h"
#include "village/tourney/NewTourneyPopup.h"

#include <string>

namespace zorbel {

class FlagChangeView;
class TourneyLockedUI;
class TourneyMsgPopUp;
class TourneyNoNetworkPopUp;
class TourneyRewardPopupView;
class TourneyWelcomPopupView;

/// Makes the tourney's pop-ups on the map from their templates, at most one of each kind, and the panel's locked board.
class TourneyPopUpManager : public QelSingletonScene<TourneyPopUpManager> {
public:
    MaybeRef<NewTourneyPopup> tourneyPopUp;
    Ref<SceneObject> tourneyPopUpParent, tourneyRewardPopUpParent;
    Ref<TourneyLockedUI> tourneyLockedUI;
    /// Where the player card opens the avatar chooser.
    MaybeRef<SceneObject> AvtaarSelectionPopUpParent;
    FIELDS(tourneyPopUp, tourneyPopUpParent, tourneyRewardPopUpParent, tourneyLockedUI, AvtaarSelectionPopUpParent)

    MaybeRef<TourneyWelcomPopupView> WelcomPopupView;
    MaybeRef<TourneyRewardPopupView> RewardPopupView;
    MaybeRef<TourneyNoNetworkPopUp> NoNetworkPopUpView;
    MaybeRef<TourneyMsgPopUp> MessagePopupView;
    MaybeRef<FlagChangeView> flagChangeView;

    void ShowTourneyLockedUI();
    void HideTourneyLockedUI();
    void ShowTourneyMessageUI(const std::string& message);
    void ShowNoNetworkPopUp();
    void ShowWelcomePopUp();
    void ShowRewardPopUp();
    void ShowTourneyPopUp();
    /// Opens the flag chooser over the page.
    void ChangeFlag();
    ACTIONS(ChangeFlag)
    void HideMessageUI();
    void HideTourneyWelcomePopUp();
    void HideNoNetworkPopUp();
    void DeleteMessageUI() { MessagePopupView = nullptr; }
    void DeleteWelcomePopUp() { WelcomPopupView = nullptr; }
    void DeleteNoNetworkPopUp() { NoNetworkPopUpView = nullptr; }
    void DeleteRewardPopUp() { RewardPopupView = nullptr; }
};

} // namespace zorbel
