#pragma once

#include "gamedata/inventory/GiftReward.h"
#include "platform/scene/Component.h"
#include "rewards/Roulette.h"

#include <vector>

namespace zorbel {

class LuckyWheel;
class PlaneTweener;
class QelButtonInteractable;
class QelText;
class TweenMe;

/// Coins for a video: once the video has been watched the wheel spins by itself to a section drawn beforehand. Its
/// coins are stored with the pending gifts as the wheel starts, and fly when it stops. Then it rests for an hour.
class RewardVideoRoulette : public Component {
public:
    using Roulette = zorbel::Roulette;
    static constexpr const char* ROULETTE_COUNTER = "ROULETTE_COUNTER";
    static constexpr float REST_HOURS = 1;
    static constexpr int COINS_OUTSIDE_THE_WHEEL = 4;

    Ref<LuckyWheel> LuckyWheel_;
    Ref<QelButtonInteractable> CloseButton;
    Ref<SceneObject> SpawnPoint;
    Ref<PlaneTweener> SpinUITween;
    MaybeRef<TweenMe> CoinUIObj;
    Ref<SceneObject> WatchVideoButton;
    Ref<QelText> DescriptionText;
    FIELDS(LuckyWheel_, CloseButton, SpawnPoint, SpinUITween, CoinUIObj, WatchVideoButton, DescriptionText)

    /// Raised after each prize.
    static inline Event<> SpinFinished;

    bool isWithSpinWheel = false;

    void Show();
    void Close();
    void OnVideoClick();
    ACTIONS(Close, OnVideoClick)

    void EnableSpin();
    static Roulette GetExpectedPrize();
    /// The videos watched for a spin so far, never below 0: a stored count that is, or is not a number, is damaged, and
    /// taken from the last good copy or else none.
    static int VideosWatched();
    static int CoinsOf(int section);
    /// The reward of the video: the wheel spins by itself, the roulette rests and the video is counted.
    void OnVideoWatched();
    void OnTapDownOnWheel();
    void OnWheelStarted();
    void OnWheelFinished(int section);

    Roulette Drawn() const { return drawn; }

private:
    void OnEnable() override;

    Roulette drawn = Roulette::GEM_FOUR_RIGHT;
    std::vector<GiftReward> prize;
};

} // namespace zorbel
