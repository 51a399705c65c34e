#pragma once

#include "platform/core/DateTime.h"
#include "platform/core/Fields.h"
#include "platform/services/Service.h"

#include <map>
#include <string>

namespace zorbel {

/// The platform's record of when to ask the player for a rating: it counts the uses of the app and the days on which it
/// was used, and remembers for each version of the app whether the player rated it or declined, and when they asked to
/// be reminded. The local one keeps all that in the data folder, and opens the store's rating page on the desktop.
class RatingPrompt : public Service {
public:
    /// How much use earns a prompt, as the operator sets it up (content/config/RatingPrompt.yaml).
    struct Thresholds {
        int usesUntilPrompt = 8;
        int daysUntilPrompt = 3;
        int daysUntilReminder = 2;
        FIELDS(usesUntilPrompt, daysUntilPrompt, daysUntilReminder)
    };

    static RatingPrompt& Get();

    /// One use: a launch or a return to the app.
    virtual void RecordUse() = 0;
    /// Enough uses and days since the first use (or since the reminder), and no answer for this version yet.
    virtual bool ShouldPrompt() const = 0;
    virtual bool RatedAnyVersion() const = 0;
    /// The player's answer for this version: true for rated, false for declined.
    virtual void SetRatedThisVersion(bool rated) = 0;
    /// The player chose to rate: the store's rating page opens.
    virtual void RateNow() = 0;
    /// The player wants to be asked again later: the days start counting anew.
    virtual void RemindLater() = 0;
    virtual void OpenRatingPage() = 0;
    /// Whether the store's own review sheet opened. A desktop has none.
    virtual bool OpenInAppReview() = 0;

    virtual Thresholds GetThresholds() const = 0;
    /// Forgets every use and answer.
    virtual void Reset() = 0;

    /// The store's rating page of the app with this package id.
    static std::string RatingPageAddress(const std::string& packageId);
};

} // namespace zorbel
