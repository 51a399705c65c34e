#pragma once

#include "platform/scene/Component.h"

namespace zorbel {

class Button;
class QelText;

/// The pop-up of a won level, or of a finished endless run: the score, the side rewards, and the tap that leaves.
class WinMenuPopUp : public Component {
public:
    static constexpr const char* PP_KEY_COMPLETED_LEVELS = "Completed_Levels";

    Ref<QelText> txtScore;
    MaybeRef<Button> tapToContinueBtn;
    Ref<SceneObject> tapToContinueTxt;
    // The results of an endless run have none of the rest.
    MaybeRef<SceneObject> normalScore, goldenScore, normalLvlBg, goldenLvlBg;
    /// The second stands in when there are no rewards.
    MaybeRef<SceneObject> rewardPanel, bubblesPanel;
    MaybeRef<SceneObject> raidGemsObj, coinBonanzaObj, piggyObj, raidGemsPfx, coinBonanzaPfx, piggyPfx;
    MaybeRef<QelText> raidGemsTxt, coinBonanzaTxt, piggyCoinTxt;
    FIELDS(txtScore, tapToContinueBtn, tapToContinueTxt, normalScore, goldenScore, normalLvlBg, goldenLvlBg,
           rewardPanel, bubblesPanel, raidGemsObj, coinBonanzaObj, piggyObj, raidGemsPfx, coinBonanzaPfx, piggyPfx,
           raidGemsTxt, coinBonanzaTxt, piggyCoinTxt)

    /// Set by the reward multiplier while its advert runs.
    bool DisableTap = false;

    void Show(bool isNeverland);
    void SetScore(int score);
    void ShowNormalScore();
    /// For a level won at the first attempt.
    void ShowGoldenScore();
    void TapToContinue();
    ACTIONS(TapToContinue)

    /// Shows an advert after every `cadence` completed levels.
    static void CheckInterstitialAd(int cadence);
    /// The remote cadence for a player who has completed that many levels.
    static int InterstitialCadence(int completedLevels);
    /// A cadence of 0 switches the advert off, as none is due at a count of 0 once a level is won.
    static bool IsInterstitialDue(int completedLevels, int cadence);
    void ShowRewardMultiplierMeter(Ref<SceneObject> parent);
    void MultiplyRewardsFromCurveMeter(float multiplier, bool isSuccess);

    static bool AreRewardsAvailable();
    static bool IsRaidRewardAvailable();
    static bool IsPiggyRewardAvailable();
    static bool IsCoinBonanzaRewardAvailable();

private:
    void OnFrame() override;
    void ShowRewards();
    void ShowRewardAmounts(int raidGems);

    /// When the tap that leaves may be made, in unscaled seconds.
    double tappableAt = 0;
};

} // namespace zorbel
