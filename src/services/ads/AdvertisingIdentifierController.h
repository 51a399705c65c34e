#pragma once

#include "foundation/QelSingleton.h"

namespace zorbel {

/// Answers whether the tracking-consent prompt must be shown, and what the player said to it. Only iOS has that prompt,
/// so the answers are fixed.
// TODO(services): the rest of consent handling.
class AdvertisingIdentifierController : public QelSingleton<AdvertisingIdentifierController> {
public:
    bool IsAppleForcingAttForIos14() const { return false; }
    bool IsTrackingStatusNotKnown() const { return true; }
    bool IsTrackingStatusKnown() const { return false; }
    bool IsTrackingEnabledByUser() const { return false; }
    /// There is no prompt, so the action never runs.
    void RequestIDFAConsent(const Action& /*onComplete*/) {}
};

} // namespace zorbel
