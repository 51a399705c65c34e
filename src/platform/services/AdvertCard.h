#pragma once

#include <functional>
#include <optional>
#include <string>

namespace zorbel {

/// The full-screen card that stands where an advert would play. The local advert services open one at a time; the
/// game draws it over everything. It counts down in real time, so it runs on while the game's time is stopped, and
/// can be closed only once the countdown is over.
class AdvertCard {
public:
    enum class Kind { Interstitial, RewardedVideo, AppOpen };

    struct Showing {
        Kind kind = Kind::Interstitial;
        /// The network that would have served it.
        std::string network;
        double openedAt = 0;
        float seconds = 0;
    };

    static constexpr float COUNTDOWN_SECONDS = 5;

    /// False while another card is open. `onCountedDown` runs when the countdown ends, `onClosed` when the card is
    /// closed.
    static bool Open(Kind kind, std::string network, std::function<void()> onCountedDown,
                     std::function<void()> onClosed);
    static std::optional<Showing> Current();
    /// Whole seconds still to wait, rounded up; 0 once it may be closed.
    static int SecondsLeft();
    static bool CanClose();
    /// Closes the open card, if the countdown is over. False otherwise.
    static bool Close();
    /// Cards opened in this run.
    static int OpenedCount();
};

} // namespace zorbel
