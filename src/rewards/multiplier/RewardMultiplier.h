#pragma once

#include "gamedata/inventory/GiftReward.h"
#include "platform/scene/Component.h"
#include "rewards/multiplier/MultiplierBands.h"

#include <functional>

namespace zorbel {

class Image;
class QelText;
class RewardMultiplierMeter;

/// The panel that multiplies a reward already earned for watching a video: the win menu's raid gems, bonanza coins and
/// piggy coins, or the free gift. Its meter moves until the video button stops it; the multiplier under it is handed
/// back once the video has been watched. The eight designs take turns across offers.
class RewardMultiplier : public Component {
public:
    /// Learns the multiplier and whether the video was watched.
    using AdWatched = std::function<void(float, bool)>;
    using MeterPositions = zorbel::MeterPositions;

    static constexpr const char* PP_KEY_LAST_METER = "RewardMultiplier.LastMeter";
    static constexpr float CLAIM_CLOSE_DELAY = 2, DOUBLE_UP_CLOSE_DELAY = 0.5f, FAIL_CLOSE_DELAY = 0.1f;

    Ref<SceneObject> watchVideoBtn;
    Ref<RewardMultiplierMeter> MultiplierMeter;
    Ref<SceneObject> raidGemsObj, coinBonanzaObj, piggyObj, localGiftObj;
    Ref<QelText> raidGemsTxt, coinBonanzaTxt, piggyCoinTxt, localGiftTxt;
    Ref<Image> localGiftIcon;
    FIELDS(watchVideoBtn, MultiplierMeter, raidGemsObj, coinBonanzaObj, piggyObj, localGiftObj, raidGemsTxt,
           coinBonanzaTxt, piggyCoinTxt, localGiftTxt, localGiftIcon)

    /// The design to show next, from 1 to 8.
    static int GetMeter();
    static void SaveShownMeter(int meter);

    void ShowOnWinMenu(bool showRaid, bool showCoinBon, bool showPiggy, const AdWatched& onDone);
    void ShowOnLocalGift(const GiftReward& gift, const AdWatched& onDone);
    void UpdateTxt(float multiplier);
    void UpdateTxtOnWinMenu(float multiplier);
    void UpdateTxtOnLocalGift(float multiplier);
    void OnWatchAdBtnClick();
    void StopMeters(Action stopped);
    void ClaimReward();
    void OnAdWatchFail();
    void CloseUI();
    ACTIONS(OnWatchAdBtnClick)

    /// "RwdMpl_" with the meter's and the position's names.
    std::string Placement() const;
    float Claimed() const { return rewardMultiplier; }

private:
    void Open();
    float StartingMultiplier() const;

    float rewardMultiplier = 1;
    AdWatched AdWatched_;
    MeterPositions meterPosition = MeterPositions::WinMenu;
    GiftReward localGift;
    bool closing = false;
};

} // namespace zorbel
