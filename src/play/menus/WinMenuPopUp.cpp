/*
 * Runs the pop-up after a win, from counting the level to leaving for the next one. Show raises
 * the stored count, shuts the continue button for a moment and fills in the rewards; OnFrame opens
 * the button again, and TapToContinue uses the same count to decide on an advert before it moves
 * on. WinMenuAddons on the same object may ask for the reward multiplier meter, whose callback
 * applies the multiplier, redraws the figures and frees the tap. Show has to come first, because
 * the advert check reads the count it stores.
 */
#include "play/menus/WinMenuPopUp.h"

#include "events/bonanza/CoinBonanzaManager.h"
#include "foundation/QelLog.h"
#include "foundation/ui/text/QelText.h"
#include "foundation/utility/QelExtensions.h"
#include "gamedata/config/QelFireConfigManager.h"
#include "gamedata/levels/GlobalData.h"
#include "gamedata/progress/UnlockManager.h"
#include "platform/input/Input.h"
#include "platform/scene/Time.h"
#include "platform/storage/Prefs.h"
#include "platform/ui/Button.h"
#include "play/GameplayController.h"
#include "play/menus/WinMenuAddons.h"
#include "play/scene/GameSceneController.h"
#include "rewards/multiplier/RewardMultiplier.h"
#include "services/ads/AdController.h"
#include "shell/assets/PopUpAssetLoader.h"
#include "store/piggy/GoldPiggyBankManager.h"
#include "story/wager/WagerEventManager.h"
#include "village/raid/RaidManager.h"

#include <algorithm>

namespace zorbel {

COMPONENT(WinMenuPopUp);

namespace {

constexpr float TAP_DELAY = 0.8f;
constexpr float TAP_TEXT_Y_UNDER_METER = -480;

int CompletedLevels() {
    return Prefs::GetInt(WinMenuPopUp::PP_KEY_COMPLETED_LEVELS, 0);
}

// Endless results lack many of these objects, so a missing one is skipped here and callers need no
// check of their own.
void SetActive(Ref<SceneObject> object, bool active) {
    if (object)
        object->SetActive(active);
}

void SetNumber(Ref<QelText> label, int number) {
    if (label)
        label->Set(std::to_string(number));
}

} // namespace

void WinMenuPopUp::Show(bool isNeverland) {
    Owner().SetActive(true);
    // The count never falls behind the level number: a stored 12 on level 20 becomes 20, while a
    // stored 30 on a replayed level 5 becomes 31.
    Prefs::SetInt(PP_KEY_COMPLETED_LEVELS, std::max(CompletedLevels() + 1, GlobalData::Level));
    if (tapToContinueBtn) {
        tapToContinueBtn->SetEnabled(false);
        tappableAt = Time::Unscaled() + TAP_DELAY;
    }
    if (!isNeverland)
        ShowRewards();
}

void WinMenuPopUp::OnFrame() {
    if (!tapToContinueBtn || tapToContinueBtn->IsEnabled())
        return;
    // The taps that hurried the victory along often run on as the pop-up opens: each press while it is still shut
    // keeps it shut a while longer, so that only a tap made once the player has seen it leaves.
    if (Input::PointerDown())
        tappableAt = std::max(tappableAt, Time::Unscaled() + TAP_DELAY);
    // The press is handled first, so one made in the very frame the wait ends still extends it.
    // Opened at 10.0 and pressed at 10.5, the button opens at 11.3.
    if (Time::Unscaled() >= tappableAt)
        tapToContinueBtn->SetEnabled(true);
}

void WinMenuPopUp::ShowRewards() {
    const bool any = AreRewardsAvailable();
    SetActive(rewardPanel, any);
    SetActive(bubblesPanel, !any);
    SetActive(raidGemsObj, IsRaidRewardAvailable());
    SetActive(piggyObj, IsPiggyRewardAvailable());
    SetActive(coinBonanzaObj, IsCoinBonanzaRewardAvailable());
    if (any)
        ShowRewardAmounts(GameplayController::Instance()->RaidGemsReward);
}

void WinMenuPopUp::ShowRewardAmounts(int raidGems) {
    SetNumber(raidGemsTxt, raidGems);
    SetNumber(coinBonanzaTxt, CoinBonanzaManager::Instance()->CoinsToAddAfterGameWin);
    SetNumber(piggyCoinTxt, GoldPiggyBankManager::Instance()->CoinsToAddAfterGameWin);
}

void WinMenuPopUp::SetScore(int score) {
    SetNumber(txtScore, score);
}

void WinMenuPopUp::ShowNormalScore() {
    // A wager level keeps the normal background but hides the normal score.
    SetActive(normalScore, !WagerEventManager::IsWagerLevel);
    SetActive(normalLvlBg, true);
    SetActive(goldenScore, false);
    SetActive(goldenLvlBg, false);
}

void WinMenuPopUp::ShowGoldenScore() {
    SetActive(normalScore, false);
    SetActive(normalLvlBg, false);
    SetActive(goldenScore, true);
    SetActive(goldenLvlBg, true);
}

void WinMenuPopUp::TapToContinue() {
    if (DisableTap)
        return;
    // A second tap before the transition covers the screen would skip a level.
    DisableTap = true;
    QelLog::Dbg("Completed levels: {}", CompletedLevels());
    CheckInterstitialAd(InterstitialCadence(CompletedLevels()));
    // The deal is settled here, before the scene moves on, so a deal left untouched counts as
    // declined.
    GetComponent<WinMenuAddons>()->CloseContent();
    GameSceneController::Instance()->NextLevel();
}

// The bands meet at 50 and 300: 49 completed levels use the first setting, 50 to 299 the second.
int WinMenuPopUp::InterstitialCadence(int completedLevels) {
    const auto config = QelFireConfigManager::Instance();
    if (completedLevels >= 300)
        return config->GetInterstitialLevel_300();
    return completedLevels >= 50 ? config->GetInterstitialLevel_50_299() : config->GetInterstitialLevel_1_49();
}

bool WinMenuPopUp::IsInterstitialDue(int completedLevels, int cadence) {
    // Testing for 0 first also avoids a division by zero; with a cadence of 3 an advert is due at
    // 9 completed levels but not at 10.
    return cadence == 0 ? completedLevels == 0 : completedLevels % cadence == 0;
}

void WinMenuPopUp::CheckInterstitialAd(int cadence) {
    if (IsInterstitialDue(CompletedLevels(), cadence))
        AdController::ShowInterstitialAd();
}

void WinMenuPopUp::ShowRewardMultiplierMeter(Ref<SceneObject> parent) {
    const auto design = PopUpAssetLoader::GetRewardMultiplierMeter(RewardMultiplier::GetMeter());
    if (!design)
        return;
    tapToContinueTxt->SetLocalPosition({0, TAP_TEXT_Y_UNDER_METER, 0});
    const auto meter = QelExtensions::OpenUnder(design, parent);
    meter->GetComponent<RewardMultiplier>()->ShowOnWinMenu(
        IsRaidRewardAvailable(), IsCoinBonanzaRewardAvailable(), IsPiggyRewardAvailable(),
        [self = Ref(this)](float multiplier, bool isSuccess) {
            if (self)
                self->MultiplyRewardsFromCurveMeter(multiplier, isSuccess);
        });
}

void WinMenuPopUp::MultiplyRewardsFromCurveMeter(float multiplier, bool isSuccess) {
    int raidGems = 0;
    if (GameplayController::HasInstance()) {
        const int paid = GameplayController::Instance()->RaidGemsReward;
        // The base reward is treated as already paid, so only the difference is added: 5 gems at
        // 1.5 round up to 8, which adds 3 to the village.
        raidGems = CeilToInt(static_cast<float>(paid) * multiplier);
        Village village = RaidManager::GetPlayerVillage();
        village.AddGems(raidGems - paid);
        RaidManager::UpdateVillageData(village);
    }
    GoldPiggyBankManager::Instance()->MultiplyCoinsOnAdSeen(multiplier);
    CoinBonanzaManager::Instance()->MultiplyCoinsOnAdSeen(multiplier);
    if (isSuccess)
        for (const auto& effect : {raidGemsPfx, piggyPfx, coinBonanzaPfx})
            SetActive(effect, true);
    // Comes after both managers have applied the multiplier, since the labels read their figures
    // again.
    ShowRewardAmounts(raidGems);
    DisableTap = false;
}

bool WinMenuPopUp::AreRewardsAvailable() {
    return IsRaidRewardAvailable() || IsPiggyRewardAvailable() || IsCoinBonanzaRewardAvailable();
}

bool WinMenuPopUp::IsRaidRewardAvailable() {
    return GameplayController::HasInstance() && GameplayController::Instance()->RaidGemsReward > 0;
}

bool WinMenuPopUp::IsPiggyRewardAvailable() {
    // Only the newest level counts: winning level 20 with 21 as the highest unlocked qualifies,
    // while replaying level 7 does not.
    return GoldPiggyBankManager::IsUnlocked() && UnlockManager::MaxLevelUnlocked() == GlobalData::Level + 1 &&
           GoldPiggyBankManager::Instance()->CoinsToAddAfterGameWin > 0;
}

bool WinMenuPopUp::IsCoinBonanzaRewardAvailable() {
    return CoinBonanzaManager::Instance()->CoinsToAddAfterGameWin > 0;
}

} // namespace zorbel
