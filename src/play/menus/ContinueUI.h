#pragma once

#include "platform/scene/Component.h"

#include <string>

namespace zorbel {

class CountdownTimer;
class DelayedEnable;
class NewContinueUI;
class QelAudioSource;
class QelText;

/// The offer to play on when the balls have run out: for coins, for a video or with the pass. In a level the first
/// close shows what would be lost and the second declines; in the endless mode a countdown declines by itself.
class ContinueUI : public Component {
public:
    static constexpr float CONTINUE_TIME = 9;
    static constexpr const char* PP_KEY_TOTAL_CONTINUE_COUNT = "ContinueUI.PP_KEY_TOTAL_CONTINUE_COUNT";

    Ref<CountdownTimer> timer;
    Ref<DelayedEnable> delayedEnable;
    Ref<QelAudioSource> audioSource;
    Ref<NewContinueUI> newContinueUI;
    Ref<SceneObject> starterPackObj;
    MaybeRef<SceneObject> rewardedAd, passPurchaseObj;
    Ref<QelText> videoBubbleTxt, zidivuvIrirCost;
    FIELDS(timer, delayedEnable, audioSource, newContinueUI, starterPackObj, rewardedAd, passPurchaseObj,
           videoBubbleTxt, zidivuvIrirCost)

    /// The step of the price table at which a level begins.
    static int FirstPriceStep(int level);
    static int LevelPrice(int step, float remoteMultiplier);
    static int EndlessPrice(float secondsPlayed);
    /// How often the offer has been shown, ever.
    static int TotalContinueCount();
    /// Shows the crown that is at stake, if there is one.
    static void SetupCrownRushContent();

    void LevelStarted();
    void ShowUI(bool enable);
    bool CanShowRewardedVideo() const;
    static bool CanShowPass();
    static bool IsCrownRushActive();
    static bool CanShowStarterPack() { return false; }
    static const char* getCurrentUIName() { return "none"; }

    void ContinuePressed();
    void RewardedVideoPressed();
    void ClosePressed(bool isTimeOut);
    void OnClickOnWarning(int warningIndex);
    void ChangeWarning();
    void OnLevelUpPressed();
    void ShowPassBenefitsPopUp();
    void OnStarterPackPressed();
    void ContinueOnPurchase();
    void ShowStarterPAckForTesting() { CheckForStarterPack(); }
    ACTIONS(ContinuePressed, RewardedVideoPressed, ClosePressed, OnClickOnWarning, ChangeWarning, OnLevelUpPressed,
            ShowPassBenefitsPopUp, OnStarterPackPressed, ContinueOnPurchase, ShowStarterPAckForTesting)

private:
    enum class Stage { Offer, Warnings };

    void OnEnable() override;

    void Open();
    void Hide();
    void SetStyle();
    void SetStyleForNeverland();
    void CalculateIfCloseContinue(int minBubbleCount, int minRowCount);
    void CheckVisibility();
    void ShowRewardedOrPassPanel();
    void ShowPassPurchasePanel();
    void CheckForStarterPack();
    void OnVideoWatched();
    void OnPurchase(const std::string& id);
    Routine ContinueDelayCall();
    void RaisePrice();
    void OnGameContinued(bool isVideo, bool isBilling);
    void StopCountdown();
    void ClosePopup();

    /// The step of the price table.
    int continueCounter = 0;
    int videoContinueCounter = 0, continuePrice = 0, videoBubbles = 0;
    /// The board is nearly cleared.
    bool isCloseContinue = false;
    bool isStarterPackShown = false;
    /// The offer can still be taken.
    bool isContinueActive = false;
    Ref<SceneObject> activeUIObj;
    Stage stage = Stage::Offer;
};

} // namespace zorbel
