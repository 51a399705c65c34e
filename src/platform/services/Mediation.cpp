/*
 * Plays the part of an advert mediation inside the game: it answers loads, bids and shows from a
 * stored script and opens an AdvertCard where an advert would be. LocalMediation keeps one flag
 * for a loaded interstitial and one for a loaded video; a load sets the flag, a show spends it,
 * and a show without it does nothing. Loads are ignored until Init has set `started`. The
 * registered callbacks go through Call, which posts them to the Engine, so none runs inside the
 * method that causes it.
 */
#include "platform/services/Mediation.h"

#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/scene/Engine.h"
#include "platform/services/AdvertCard.h"
#include "platform/storage/StateFile.h"

namespace zorbel {

namespace {

constexpr const char* STATE_NAME = "adverts";
/// The network that the local mediation names as the source of its cards.
constexpr const char* HOUSE_NETWORK = "zorbel_house";
constexpr double INTERSTITIAL_REVENUE = 0.0123;
constexpr double VIDEO_REVENUE = 0.0215;
constexpr int ERROR_NO_FILL = 509;
constexpr int ERROR_OFFLINE = 520;
constexpr int ERROR_SHOW = 1036;

struct Count {
    int interstitials = 0;
    int videos = 0;
    int rewards = 0;
    FIELDS(interstitials, videos, rewards)
};

// One record holds both the script and the counts, so SetScript and Count each write the whole of
// it.
struct State {
    Mediation::Script script;
    Count shown;
    FIELDS(script, shown)
};

class LocalMediation final : public Mediation {
public:
    LocalMediation() : state(StateFile::Load<State>(STATE_NAME)) {}

    void SetCallbacks(Callbacks given) override { callbacks = std::move(given); }

    void Init(const std::string& appKey) override {
        Log::Info("The local mediation starts{}", appKey.empty() ? " without an app key" : "");
        if (!state.script.available)
            return;
        // The script and `started` are tested here as well because either may have changed before
        // the answer came. Two Init calls in a row thus start once and give one initCompleted.
        AnswerLater([this](bool working) {
            if (!working || !state.script.available || started)
                return;
            // Set before the load below, which returns at once while `started` is false.
            started = true;
            Call(callbacks.initCompleted);
            LoadRewardedVideo();
        });
    }

    bool IsStarted() const override { return started; }

    void PreBid(const std::string& slotId, std::function<void(std::optional<std::string>, std::string)> done) override {
        AnswerOnline([this, slotId, done = std::move(done)](bool reached) {
            // For the slot "main" a successful bid reads "bid:main:0.0123" and comes with an empty
            // error. Otherwise there is no response, and the text tells a refused bid from a
            // missing connection.
            if (reached && state.script.preBidSucceeds)
                done(fmt::format("bid:{}:{}", slotId, INTERSTITIAL_REVENUE), {});
            else
                done(std::nullopt, reached ? "No bid for the slot" : "No internet connection");
        });
    }

    void LoadInterstitial(std::optional<std::string>) override {
        if (!started || interstitialReady)
            return;
        AnswerOnline([this](bool reached) {
            // No flag marks an interstitial load in progress, so two requests can both be
            // answered. If the first has made one ready, a successful second reports nothing.
            if (const auto error = LoadError(reached))
                Call(callbacks.interstitialLoadFailed, *error);
            else if (!interstitialReady) {
                interstitialReady = true;
                Call(callbacks.interstitialReady, Info(INTERSTITIAL_REVENUE));
            }
        });
    }

    bool IsInterstitialReady() const override { return interstitialReady; }

    void ShowInterstitial() override {
        if (!interstitialReady)
            return;
        // Spent before the card opens, so a failed show uses it up too and the next show needs a
        // new load.
        interstitialReady = false;
        const AdInfo info = Info(INTERSTITIAL_REVENUE);
        // The script is tested first: a scripted failure opens no card and counts no interstitial.
        if (state.script.interstitialFailsToShow ||
            !AdvertCard::Open(AdvertCard::Kind::Interstitial, HOUSE_NETWORK, {},
                              [this, info] { Call(callbacks.interstitialClosed, info); })) {
            Call(callbacks.interstitialShowFailed, Error{ERROR_SHOW, "The advert could not be shown"}, info);
            return;
        }
        Count(&Count::interstitials);
        Call(callbacks.interstitialOpened, info);
        Call(callbacks.interstitialShowSucceeded, info);
        Call(callbacks.impressionSucceeded, Impression{HOUSE_NETWORK, "house_card", "interstitial", info.revenue});
    }

    void LoadRewardedVideo() override {
        if (!started || videoAvailable || videoLoading)
            return;
        videoLoading = true;
        AnswerOnline([this](bool reached) {
            // Cleared before the result is looked at, so a failed load also leaves the way open
            // for another.
            videoLoading = false;
            if (const auto error = LoadError(reached)) {
                Call(callbacks.rewardedLoadFailed, *error);
                Call(callbacks.rewardedAvailabilityChanged, false, AdInfo{});
            } else if (!videoAvailable) {
                videoAvailable = true;
                const AdInfo info = Info(VIDEO_REVENUE);
                Call(callbacks.rewardedReady, info);
                Call(callbacks.rewardedAvailabilityChanged, true, info);
            }
        });
    }

    bool IsRewardedVideoAvailable() const override { return videoAvailable; }

    void ShowRewardedVideo() override {
        if (!videoAvailable)
            return;
        videoAvailable = false;
        const AdInfo info = Info(VIDEO_REVENUE);
        // Taken now and captured, so a SetScript while the video is up does not change whether it
        // gives a reward.
        const VideoOutcome outcome = state.script.videoOutcome;
        const auto countedDown = [this, info, outcome] {
            if (outcome != VideoOutcome::Reward)
                return;
            Count(&Count::rewards);
            Call(callbacks.rewarded, Placement{"Reward", 1}, info);
        };
        // Handed to the card for its closing, whether or not a reward was earned. `videoAvailable`
        // has been false since the show began, so the load passes that guard.
        const auto closed = [this, info] {
            Call(callbacks.rewardedClosed, info);
            Call(callbacks.rewardedAvailabilityChanged, false, AdInfo{});
            // Videos load by themselves: the next one is asked for as this one goes.
            LoadRewardedVideo();
        };
        if (outcome == VideoOutcome::Fail ||
            !AdvertCard::Open(AdvertCard::Kind::RewardedVideo, HOUSE_NETWORK, countedDown, closed)) {
            Call(callbacks.rewardedShowFailed, Error{ERROR_SHOW, "The video could not be shown"}, info);
            LoadRewardedVideo();
            return;
        }
        Count(&Count::videos);
        Call(callbacks.rewardedOpened, info);
        Call(callbacks.impressionSucceeded, Impression{HOUSE_NETWORK, "house_card", "rewarded_video", info.revenue});
    }

    Script GetScript() const override { return state.script; }

    void SetScript(const Script& script) override {
        state.script = script;
        StateFile::Save(STATE_NAME, state);
        // Turning fill off takes back what is already loaded. A load still waiting for its answer
        // meets the new script in LoadError.
        if (!script.fill) {
            interstitialReady = false;
            videoAvailable = false;
        } else if (script.available && !started) {
            Init({});
        } else {
            // Its own guards make this do nothing before the start, or while a video is loaded or
            // loading.
            LoadRewardedVideo();
        }
    }

private:
    static AdInfo Info(double revenue) { return {HOUSE_NETWORK, revenue}; }

    // Being offline is tested first: with no connection and fill off as well, the error is 520,
    // not 509. An empty result means the load succeeds.
    std::optional<Error> LoadError(bool reached) const {
        if (!reached)
            return Error{ERROR_OFFLINE, "No internet connection"};
        if (!state.script.fill)
            return Error{ERROR_NO_FILL, "No ads to show"};
        return std::nullopt;
    }

    // Shares its name with the struct: before `::` the lookup skips functions and finds the type,
    // while a plain call finds this method. The pointer to member picks which counter goes up.
    void Count(int Count::* counter) {
        ++(state.shown.*counter);
        StateFile::Save(STATE_NAME, state);
    }

    /// Later, as a mediation calls back from a thread of its own.
    template <class Callback, class... Args>
    static void Call(const Callback& callback, Args... args) {
        // The callback and its arguments are copied into the posted lambda, so they outlive the
        // caller's locals, and a later SetCallbacks does not alter calls already queued. An empty
        // callback posts nothing.
        if (callback)
            Engine::Post([callback, args...] { callback(args...); });
    }

    Callbacks callbacks;
    State state;
    bool started = false;
    bool interstitialReady = false;
    bool videoAvailable = false;
    bool videoLoading = false;
};

} // namespace

std::string Mediation::AdInfo::ToString() const {
    // The doubled braces print as single ones: "{network: zorbel_house, revenue: 0.0123}", or
    // "revenue: none" without a value.
    return fmt::format("{{network: {}, revenue: {}}}", networkName, revenue ? fmt::format("{}", *revenue) : "none");
}

std::string Mediation::Error::ToString() const {
    return fmt::format("{}: {}", code, description);
}

Mediation& Mediation::Get() {
    // Built on the first call, which is when the stored record is read. It lasts until the program
    // exits, as the lambdas that capture `this` need.
    static LocalMediation mediation;
    return mediation;
}

} // namespace zorbel
