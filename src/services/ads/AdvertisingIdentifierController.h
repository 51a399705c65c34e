#pragma once

#include "foundation/GameHooks.h"
#include "foundation/QelSingleton.h"
#include "platform/core/Fields.h"

#include <string>

namespace zorbel {

/// Answers whether the tracking-consent prompt must be shown, and what the player said to it. Only iOS has that prompt,
/// so the answers are fixed.
class AdvertisingIdentifierController : public QelSingleton<AdvertisingIdentifierController>, public TrackingConsent {
public:
    static inline Action RequestIDFACallback = [] {};

    void Init() override;

    static bool IsIos14() { return false; }
    bool IsAppleForcingAttForIos14() const override { return IsIos14(); }
    static std::string GetIDFA() { return {}; }
    static int GetAuthorizationStatus() { return 0; }
    bool IsTrackingStatusNotKnown() const override { return true; }
    bool IsTrackingStatusKnown() const override { return false; }
    bool IsTrackingEnabledByUser() const override { return false; }
    /// There is no prompt, so the action never runs.
    void RequestIDFAConsent(const Action& /*onComplete*/) override {}
};

/// One device on which test adverts are shown.
struct AdTestDevice {
    std::string Name = "[New Test Device]";
    std::string ID = "put your device id here";
    bool IsOpen = false;
    FIELDS(Name, ID, IsOpen)
};

} // namespace zorbel
