#pragma once

#include "platform/scene/Event.h"
#include "platform/text/Font.h"

#include <string>

namespace zorbel {

class TrackingConsent;

/// What foundation asks of the game above it. Foundation includes nothing of the game: the folder that knows an answer
/// fills its hook in as the program starts, with `GameHooks::Fill`, and calls its own managers from there. Until then,
/// and in a program without that folder, a hook is empty and foundation does without.
struct GameHooks {
    // The localization's: the language of the texts. Without it they are English and run left to right.
    static inline bool (*isRightToLeft)() = nullptr;
    static inline std::string (*languageCode)() = nullptr;
    /// The font that labels fall back to for the script of the language, or none.
    static inline Font (*scriptFallbackFont)() = nullptr;
    /// A number of days as the language counts them, as a span of four days or more is written.
    static inline std::string (*daysCount)(int days) = nullptr;

    // The sounds': the click of a kit button.
    static inline void (*buttonClick)() = nullptr;

    // The analytics': whether this run goes on with the session before it.
    static inline bool (*isContinuedSession)() = nullptr;
    // The tester window's: whether the trusted clock is switched to the device's own.
    static inline bool (*testerWantsDeviceTime)() = nullptr;

    // The accounts': a made-up name for a player who has not chosen one.
    static inline std::string (*randomPlayerName)() = nullptr;
    // The adverts': the device's question whether the player may be tracked.
    static inline TrackingConsent* (*trackingConsent)() = nullptr;

    /// Sets a hook when the program starts: `const GameHooks::Fill clickFill{GameHooks::buttonClick, [] { ... }};` at
    /// namespace scope of the folder's file. The hooks are constant-initialised, so no order of start-up can undo it.
    struct Fill {
        template <class Hook, class Answer>
        Fill(Hook& hook, Answer answer) {
            hook = answer;
        }
    };
};

/// The device's question whether the player may be tracked for adverts, as the adverts ask it.
class TrackingConsent {
public:
    virtual bool IsAppleForcingAttForIos14() const = 0;
    virtual bool IsTrackingStatusNotKnown() const = 0;
    virtual bool IsTrackingStatusKnown() const = 0;
    virtual bool IsTrackingEnabledByUser() const = 0;
    virtual void RequestIDFAConsent(const Action& onComplete) = 0;

protected:
    ~TrackingConsent() = default;
};

} // namespace zorbel
