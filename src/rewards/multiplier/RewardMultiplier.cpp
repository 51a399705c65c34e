/*
 * Runs one multiplier offer from opening to closing. A Show method sets the position, opens the
 * panel and stores the callback; while the meter moves, it calls UpdateTxt to rewrite the amounts.
 * The button stops the meter first and asks for the video once it rests, so the multiplier is
 * settled before the video starts. Watching leads to ClaimReward and failing to OnAdWatchFail, and
 * both hand the result to the callback before they schedule CloseUI.
 */
#include "rewards/multiplier/RewardMultiplier.h"

#include "events/bonanza/CoinBonanzaManager.h"
#include "foundation/ui/text/QelText.h"
#include "foundation/ui/tweens/PlaneTweener.h"
#include "foundation/utility/QelRandom.h"
#include "platform/storage/Prefs.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"
#include "play/GameplayController.h"
#include "play/menus/WinMenuPopUp.h"
#include "play/scene/GameSceneController.h"
#include "rewards/QelGiftExtensions.h"
#include "rewards/multiplier/RewardMultiplierMeter.h"
#include "services/ads/AdvManager.h"
#include "store/piggy/GoldPiggyBankManager.h"

#include <array>
#include <cmath>

namespace zorbel {

COMPONENT(RewardMultiplier);

namespace {

// Equals the number of the last real MeterType, so a design added to the enum must raise it to get
// its turn.
constexpr int DESIGNS = 8;
/// The bar never stops on its ×3 cell.
constexpr std::array BAR_STOPS{0, 1, 3, 4};

// Rounds up, so 1.5 times 5 shows 8. This is text only: the callback receives the multiplier, not
// the rounded amount.
std::string Times(float multiplier, int amount) {
    return std::to_string(static_cast<int>(std::ceil(multiplier * static_cast<float>(amount))));
}

} // namespace

int RewardMultiplier::GetMeter() {
    // With nothing stored this gives 1, and after 8 it wraps to 1. Reading does not advance the
    // turn; only SaveShownMeter does, so an offer that is never opened keeps its design for the
    // next one.
    const int next = Prefs::GetInt(PP_KEY_LAST_METER, 0) + 1;
    return next > DESIGNS ? 1 : next;
}

void RewardMultiplier::SaveShownMeter(int meter) {
    Prefs::SetInt(PP_KEY_LAST_METER, meter);
}

float RewardMultiplier::StartingMultiplier() const {
    // A DoubleUp meter does not move and so never sends a reading; its labels must be right from
    // the start.
    return MultiplierMeter->meterType == MeterType::DoubleUp ? 2.f : 1.f;
}

void RewardMultiplier::Open() {
    SaveShownMeter(static_cast<int>(MultiplierMeter->meterType));
    GetComponent<PlaneTweener>()->Show();
    // Each Show method then turns on only the rows it needs.
    for (const auto& row : {raidGemsObj, coinBonanzaObj, piggyObj, localGiftObj})
        row->SetActive(false);
}

void RewardMultiplier::ShowOnWinMenu(bool showRaid, bool showCoinBon, bool showPiggy, const AdWatched& onDone) {
    // Set before UpdateTxt runs, because the position decides which labels are written.
    meterPosition = MeterPositions::WinMenu;
    Open();
    raidGemsObj->SetActive(showRaid);
    coinBonanzaObj->SetActive(showCoinBon);
    piggyObj->SetActive(showPiggy);
    UpdateTxt(StartingMultiplier());
    watchVideoBtn->SetActive(true);
    AdWatched_ = onDone;
}

void RewardMultiplier::ShowOnLocalGift(const GiftReward& gift, const AdWatched& onDone) {
    localGift = gift;
    meterPosition = MeterPositions::LocalGift;
    Open();
    localGiftObj->SetActive(true);
    localGiftIcon->sprite = QelGiftExtensions::GiftIcon(gift.type);
    UpdateTxt(StartingMultiplier());
    watchVideoBtn->SetActive(true);
    AdWatched_ = onDone;
}

void RewardMultiplier::UpdateTxt(float multiplier) {
    if (meterPosition == MeterPositions::WinMenu)
        UpdateTxtOnWinMenu(multiplier);
    else
        UpdateTxtOnLocalGift(multiplier);
}

void RewardMultiplier::UpdateTxtOnWinMenu(float multiplier) {
    // The first three designs put an x before the amount: a raid reward of 5 at 1.5 shows "x8" on
    // the bar and "8" on the wheel.
    const std::string prefix = static_cast<int>(MultiplierMeter->meterType) < 4 ? "x" : "";
    const int raid = GameplayController::HasInstance() ? GameplayController::Instance()->RaidGemsReward : 0;
    raidGemsTxt->Set(prefix + Times(multiplier, raid));
    coinBonanzaTxt->Set(prefix + Times(multiplier, CoinBonanzaManager::Instance()->CoinsToAddAfterGameWin));
    piggyCoinTxt->Set(prefix + Times(multiplier, GoldPiggyBankManager::Instance()->CoinsToAddAfterGameWin));
}

void RewardMultiplier::UpdateTxtOnLocalGift(float multiplier) {
    const std::string count = Times(multiplier, localGift.quantity);
    // Endless life is counted in minutes: a quantity of 15 at 2 shows "30min", where another gift
    // shows "x30".
    localGiftTxt->Set(localGift.type == GiftType::INFINITE_LIFE ? count + "min" : "x" + count);
}

std::string RewardMultiplier::Placement() const {
    return "RwdMpl_" + std::string(EnumName(MultiplierMeter->meterType)) + "_" + std::string(EnumName(meterPosition));
}

void RewardMultiplier::OnWatchAdBtnClick() {
    if (meterPosition == MeterPositions::WinMenu && GameSceneController::HasInstance())
        if (const auto menu = GameSceneController::Instance()->winMenuPopUp)
            menu->DisableTap = true;
    // Hidden before the meter stops, since the bar and the wheel take a while to come to rest and
    // a second press would start a second video.
    watchVideoBtn->SetActive(false);
    if (const auto image = GetComponent<Image>())
        image->hitTarget = true;
    // The callbacks below run after the animation and the video, when the panel may be gone, so
    // each tests this reference first.
    const Ref<RewardMultiplier> self = this;
    StopMeters([self] {
        if (!self)
            return;
        AdvManager::Instance()->ShowRewardedVideo(
            self->Placement(),
            [self] {
                if (self)
                    self->ClaimReward();
            },
            [self] {
                if (self)
                    self->OnAdWatchFail();
            });
    });
}

// The bar and the wheel run the action later, when they come to rest; the other designs stop where
// they are and run it within this call. A new design needs a case here, or its action is never run
// and no video opens.
void RewardMultiplier::StopMeters(Action stopped) {
    const auto meter = MultiplierMeter;
    switch (meter->meterType) {
    case MeterType::Bar: meter->EndBarMeterAnimation(QelRandom::pickRandom(BAR_STOPS), std::move(stopped)); break;
    case MeterType::Wheel: meter->EndWheelMeterAnimation(1, std::move(stopped)); break;
    case MeterType::Curve:
    case MeterType::Speedo:
    case MeterType::DoubleUp:
    case MeterType::Horizontal_3:
    case MeterType::Speedo_2:
    case MeterType::Verticle_1:
        meter->StopMeterAnimation();
        if (stopped)
            stopped();
        break;
    default: break;
    }
}

void RewardMultiplier::ClaimReward() {
    // Reads the resting meter again rather than a value kept from the click, so nothing may move
    // the meter during the video.
    rewardMultiplier = MultiplierMeter->GetMultiplier();
    if (AdWatched_)
        AdWatched_(rewardMultiplier, true);
    const float delay = MultiplierMeter->meterType == MeterType::DoubleUp ? DOUBLE_UP_CLOSE_DELAY : CLAIM_CLOSE_DELAY;
    Tween::Delay(Owner(), delay, [self = Ref(this)] {
        if (self)
            self->CloseUI();
    });
}

void RewardMultiplier::OnAdWatchFail() {
    // Keeps Claimed in step with the 1 that the callback gets.
    rewardMultiplier = 1;
    if (AdWatched_)
        AdWatched_(1, false);
    Tween::Delay(Owner(), FAIL_CLOSE_DELAY, [self = Ref(this)] {
        if (self)
            self->CloseUI();
    });
}

void RewardMultiplier::CloseUI() {
    // Only the first call closes the panel; a later one finds the flag set and returns.
    if (std::exchange(closing, true))
        return;
    GetComponent<PlaneTweener>()->CloseDestroy();
}

} // namespace zorbel
