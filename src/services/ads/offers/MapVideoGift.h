#pragma once

#include "platform/core/Random.h"
#include "platform/scene/Component.h"

namespace zorbel {

class QelText;
class RewardedVideoPreRoll;

/// The few coins that the map's video buttons offer for a video: the amount on offer, drawn again after each reward,
/// and the way from a tap through the optional pre-roll and the video to the coins' flight.
class MapVideoGift {
public:
    static constexpr const char* LOCATION = "MapRewardedVideo";

    int gemsToAward = 3;
    /// Where the amounts are drawn from: the game's shared generator, or with `ownDraws` a stream of the offer's own,
    /// so that a slot added to the map leaves what the rest of the game draws as it was.
    bool ownDraws = false;

    /// Draws the next amount from the video gift table and shows it on `coins`.
    void DrawAmount(const MaybeRef<QelText>& coins);
    /// A tap: the pre-roll first where it is wanted, then the video. Nothing is paid once `owner` is gone.
    void Offer(const Ref<Component>& owner, bool preRollEnabled, const MaybeRef<QelText>& coins);

private:
    void WatchVideo(const Ref<Component>& owner, const MaybeRef<QelText>& coins);
    void Reward(const MaybeRef<QelText>& coins);

    MaybeRef<RewardedVideoPreRoll> preRoll;
};

} // namespace zorbel
