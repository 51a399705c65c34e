#pragma once

#include "platform/core/Enum.h"
#include "platform/core/Fields.h"
#include "platform/services/Service.h"

#include <functional>
#include <optional>
#include <string>

namespace zorbel {

/// The advert mediation, which serves interstitials and rewarded videos, and the bidding that comes before an
/// interstitial load. The local one serves no real advert: each is a card of the game's own (`AdvertCard`) that says
/// what it stands for. Videos load by themselves once it has started. Its callbacks come on a later frame, in the
/// order a mediation gives them.
class Mediation : public Service {
public:
    struct AdInfo {
        std::string networkName;
        /// In US dollars.
        std::optional<double> revenue;
        std::string ToString() const;
    };
    struct Error {
        int code = 0;
        std::string description;
        std::string ToString() const;
    };
    struct Placement {
        std::string rewardName;
        int rewardAmount = 0;
    };
    struct Impression {
        std::string networkName;
        std::string instanceName;
        std::string adUnit;
        std::optional<double> revenue;
    };

    /// Every callback may be left empty.
    struct Callbacks {
        std::function<void()> initCompleted;
        std::function<void(const AdInfo&)> interstitialReady, interstitialOpened, interstitialClosed,
            interstitialShowSucceeded, interstitialClicked;
        std::function<void(const Error&)> interstitialLoadFailed;
        std::function<void(const Error&, const AdInfo&)> interstitialShowFailed;
        std::function<void(const AdInfo&)> rewardedReady, rewardedOpened, rewardedClosed, rewardedClicked;
        std::function<void(const Error&)> rewardedLoadFailed;
        std::function<void(const Error&, const AdInfo&)> rewardedShowFailed;
        /// Empty info when none is available.
        std::function<void(bool available, const AdInfo&)> rewardedAvailabilityChanged;
        std::function<void(const Placement&, const AdInfo&)> rewarded;
        std::function<void(const Impression&)> impressionSucceeded;
    };

    /// What the driver can choose. Kept in the data folder.
    MEMBER_ENUM(VideoOutcome, Reward, Skip, Fail);
    struct Script {
        /// Off, the mediation never starts.
        bool available = true;
        /// Off, every load finds no advert.
        bool fill = true;
        bool preBidSucceeds = true;
        VideoOutcome videoOutcome = VideoOutcome::Reward;
        bool interstitialFailsToShow = false;
        FIELDS(available, fill, preBidSucceeds, videoOutcome, interstitialFailsToShow)
    };

    static Mediation& Get();

    virtual void SetCallbacks(Callbacks callbacks) = 0;
    virtual void Init(const std::string& appKey) = 0;
    virtual bool IsStarted() const = 0;

    /// Bids for an interstitial of the slot. `done` has a bid response, or else an error text.
    virtual void PreBid(const std::string& slotId,
                        std::function<void(std::optional<std::string> response, std::string error)> done) = 0;
    /// `bidData` is what a successful bid leaves for the load.
    virtual void LoadInterstitial(std::optional<std::string> bidData = std::nullopt) = 0;
    virtual bool IsInterstitialReady() const = 0;
    virtual void ShowInterstitial() = 0;

    virtual void LoadRewardedVideo() = 0;
    virtual bool IsRewardedVideoAvailable() const = 0;
    virtual void ShowRewardedVideo() = 0;

    virtual Script GetScript() const = 0;
    virtual void SetScript(const Script& script) = 0;
};

} // namespace zorbel
