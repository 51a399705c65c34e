#pragma once

#include "gamedata/inventory/GiftReward.h"
#include "platform/scene/Component.h"

#include <vector>

namespace zorbel {

class QelText;
class WinMenuPopUp;

/// Picks the one offer under the win pop-up: the reward multiplier, else lives and coins for a video, else another
/// game.
class WinMenuAddons : public Component {
public:
    static constexpr const char* PP_KEY_DEAL_EVENT = "WinMenuAddons.DealEvent";
    static constexpr const char* PP_KEY_DEAL_DECLINE_TIMES = "WinMenuAddons.DealDeclineTimes";

    Ref<SceneObject> CrossPromoContent, SpecialOfferContent, BoostIcon, RewardMultiplierParent, tapToContinueTxt;
    MaybeRef<SceneObject> winMenuRewardVideoButton;
    Ref<QelText> CoinCount, HeartCount, BoostCount, BannerText;
    FIELDS(CrossPromoContent, SpecialOfferContent, BoostIcon, RewardMultiplierParent, tapToContinueTxt,
           winMenuRewardVideoButton, CoinCount, HeartCount, BoostCount, BannerText)

    void OnSpecialDealClick();
    /// Also settles when the deal is offered next.
    void CloseContent();
    ACTIONS(OnSpecialDealClick)

    /// Since the deal was last taken.
    static int SpecialOfferDeclinedTimes();
    static void SetSpecialOfferDeclinedTimes(int times);

    /// Whether the deal is shown on this win, and whether its video was watched.
    bool IsSpecialDealAvailable = false, IsDealTaken = false;
    /// What the deal gives: lives, never more than the cap has room for, and coins.
    std::vector<GiftReward> SpecialSale;

    void PopulateReward();

private:
    void OnEnable() override;

    Ref<WinMenuPopUp> GetWinMenuPopUp();
    static bool CanEnableRewardMultiplierMeter();
    static bool CheckSpecialDealAvailable();
    static bool CanShowSpecialDeal();
    static bool CheckCrossPromo();
    void ShowSpecialDeal();
    void ShowCrossPromo();
    void SetDealStatus();

    Ref<WinMenuPopUp> _winMenuPopUp;
};

} // namespace zorbel
