#pragma once

#include "events/EventRatingUI.h"
#include "foundation/QelSingleton.h"
#include "services/ads/ShowAdsRequestUI.h"

#include <string>

namespace zorbel {

class CanvasGroup;
class CheckVeteranReward;
class DailyLoginManager;
class MR_Leaderboard;
class Pass_TiersPopUp;
class PlaneTweener;
class QelEscapeButton;
class WagerEventBtn;

/// Runs all that happens by itself when the map opens, one visit at a time: what the last level won flies in, pending
/// gifts are paid, a gate or treasure box opens, events announce their results and starts, the map's tours run, and at
/// most one pop-up of the map's own is offered. Only then may the player icon walk, the pre-level pop-up open and the
/// bottom bar take taps. Nothing in it times out: a pop-up that never reports back keeps the map waiting.
class ShowAdPopup : public QelSingletonScene<ShowAdPopup> {
public:
    static constexpr const char* ADS_REQ_PATH = "AdsRequestUI";
    static constexpr const char* PP_KEY_SHOWN_AD_REQ = "ShowAdPopup.ShownReqestAds";

    // The gaps of the map's offers, in seconds, and the stamps that measure them. The stamps last for the run only.
    static constexpr int MIN_SALE_OR_IAP_POPUP_GAP = 600;
    static constexpr int FIRST_POPUP_DELAY = 10;
    static constexpr int MIN_POPUP_GAP = 60;
    static constexpr const char* anyPopupKey = "AnyPopup";
    static constexpr const char* salePopupKey = "SalePopup";
    static constexpr const char* crossPromoKey = "CrossPromoPopup";
    static constexpr const char* iapPopupKey = "IapPopup";

    /// False while the sequence holds the map, true when the map is the player's; the bottom bar's tabs follow it.
    static inline Event<bool> AutoPopUpsFinish;
    /// Set before the sequence opens a pop-up that it waits for; the pop-up clears it when it closes.
    static inline bool IsPopUpOpen = false;
    static void SetIsPopUpOpen(bool open) { IsPopUpOpen = open; }

    MaybeRef<SceneObject> goldPiggyBankBtn;
    MaybeRef<DailyLoginManager> dailyLoginManager;
    MaybeRef<CheckVeteranReward> checkVeteranReward;
    MaybeRef<WagerEventBtn> wagerEventBtn;
    MaybeRef<MR_Leaderboard> multiplayerRaceLeaderboard;
    MaybeRef<EventRatingUI> eventRatingUI;
    /// The pass's tiers, once made in this visit.
    Ref<Pass_TiersPopUp> zidivuvIrirTierPopUp;
    /// The parents of the pop-ups that open over the map.
    Ref<SceneObject> PopUpUIParent, CrownrushInfoParent, CatchTheThiefPopUpParent, buildOClockUIParent;
    /// Keeps taps off the map while the sequence works.
    Ref<SceneObject> rayCastBlocker;
    MaybeRef<QelEscapeButton> settingsEscapeButton;
    /// The map's bottom bar.
    MaybeRef<CanvasGroup> bottomCanvas;
    // What the events of the map need of the scene.
    MaybeRef<SceneObject> freeGiftUI, thiefRef, coinBonanzaBtn, coinBonanzaRewardDest, buildOClockEventOverlay,
        starDuelBtn;
    MaybeRef<PlaneTweener> raceBlackOverlay;
    FIELDS(goldPiggyBankBtn, dailyLoginManager, checkVeteranReward, wagerEventBtn, multiplayerRaceLeaderboard,
           eventRatingUI, PopUpUIParent, CrownrushInfoParent, CatchTheThiefPopUpParent, buildOClockUIParent,
           rayCastBlocker, settingsEscapeButton, bottomCanvas, freeGiftUI, thiefRef, coinBonanzaBtn,
           coinBonanzaRewardDest, buildOClockEventOverlay, starDuelBtn, raceBlackOverlay)

    /// Extra seconds to wait after the flights start; a level button asks for 2 while it pins a first-try win.
    int waitSeconds = 0;
    /// The product of the purchase offer, which the store's special pack shows.
    std::string SpecialPackId;
    /// Where the piggy bank's button stood when the visit began.
    Vec3 tempPiggyBtnPos{};

    void EnableRayCastBlocker(bool enable);
    void MarkPopupShowed() { popupShowed = true; }
    /// Whether the player icon may walk and the map's pop-up buttons open.
    bool CanMoveLevelIndicator() const { return popupShowed && !isUnlockGateOrAchievement; }

    // The opening of a gate or a treasure box

    /// Keeps the opening for its turn, and answers what its end must call.
    Action SetUnlockingFunction(Action unlocking);
    /// Runs the kept opening, once; false when there is none.
    bool CallUnlockingFunction();
    void OnUnlockingComplete();

    bool IsNeverlandReturn();

    // The map's own pop-ups

    /// Opens at most one of the pop-ups that the player's level and the events call for, and answers whether one is
    /// showing.
    bool ShowLevelSpecificPopups();
    /// Offers a sale, another game or a pack, within their gaps.
    void ShowPopup();
    /// Whether more than so many seconds have passed since the stamp.
    static bool CheckDeltaTime(const std::string& key, double seconds);
    static void SetTime(const std::string& key);
    /// The odds of the three offers, in per cent, by the premium factor of what the player has spent.
    static float SaleChance(float premiumFactor);
    static float CrossPromoChance(float premiumFactor);
    /// For a player who has spent under a dollar, by the highest level.
    static float OfferChance(int highestLevel);

    // Adverts

    bool ShowAdvertisement(const std::string& location);
    void ShowEnableInternetPopUp();
    void ShowAdsRequestPopup(ShowAdsRequestUI::Origin origin);
    static bool IsShowAdsRequestShown();

    // Openers for the map's event buttons

    /// The pass's tiers are made on their first opening of the visit, behind the other pop-ups: with their forty rows
    /// they held more than half of what the map built, and most visits never open them.
    void ShowZidivuvIrirTierPopUp();
    void ShowRaceLeaderboard();
    /// These two answer whether the pop-up could be made.
    bool ShowRaceEndPopup();
    bool ShowRaceBeginPopup();
    void ShowRateEventPopup(EventRatingUI::EventName event);
    void CloseRateEventPopup();
    void CreateBuildOClockUI();
    void ShowCrownRushPopUp();

private:
    void OnStart() override;
    void OnDisable() override;

    Routine Sequence();
    Routine PayBubbleChest();
    Routine FollowNotification();
    Routine FlyInItems();
    Routine PayPendingGifts();
    Routine RunAchievementUnlock();
    Routine PayBonusLevelCoins();
    Routine ShowWagerResult();
    Routine RunTours();
    Routine ShowRaceResults();
    Routine ShowVeteranReward();
    Routine RunNeverlandReturn();
    Routine ShowOwnPopups();
    /// Opens a pop-up of another feature and waits until it reports that it has closed; `open` answers whether it
    /// opened one.
    Routine WaitForPopUp(std::function<bool()> open);

    void SetBottomBarInteractable(bool interactable);
    void SetEscapeEnabled(bool enabled);

    // The rules of the level-specific pop-ups, in the order in which they are tried.
    bool GiveImmediateNotificationGift();
    bool ShowDailyLogin();
    bool ShowTourneyReward();
    bool ShowFeedingFrenzyChest();
    bool ShowFullFreePiggyBank();
    bool ShowPiggyBankFinalOffer();
    bool ShowPiggyBankDeal();
    bool RunGateUnlock();
    bool ShowThief();
    bool ShowLoveTale();
    bool ShowHappyHour();
    bool ShowFreeBooster();
    bool StartWager();
    bool AskForRating();
    bool ShowCrownRush();
    bool FinishPass();
    bool StartPass();
    bool FinishStarDuel();
    bool StartStarDuel();
    bool WelcomeToTourney();
    bool GiveReturningPlayerGift();
    bool StartCoinBonanza();
    bool IntroduceNeverland();
    bool OfferWelcomePack();
    bool ShowBuildOClock();
    bool PresentNewUnlock();
    bool ShowAllLevelsCompleted();
    bool WaitForThiefReward();
    bool GiveDailyReward();

    void PayReturningPlayerGift();

    bool TryShowSale(float premiumFactor);
    bool TryShowCrossPromo(float premiumFactor);
    bool TryShowPurchaseOffer();

    bool popupShowed = false;
    bool isUnlockGateOrAchievement = false;
    Action unlockingFunction;
    Ref<ShowAdsRequestUI> adsRequestUI;
};

} // namespace zorbel
