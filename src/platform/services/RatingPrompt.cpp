/*
 * Decides when to ask the player for a rating, from stored counts of uses and days, and records
 * the answer for each app version. RecordUse feeds the counts that ShouldPrompt compares with the
 * thresholds, while RateNow, SetRatedThisVersion and RemindLater change what it answers next. Each
 * change is saved at once.
 */
#include "platform/services/RatingPrompt.h"

#include "platform/assets/Resources.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/device/AppInfo.h"
#include "platform/services/Desktop.h"
#include "platform/storage/StateFile.h"

#include <algorithm>

namespace zorbel {
namespace {

constexpr const char* STATE_NAME = "rating-prompt";
constexpr const char* THRESHOLDS = "config/RatingPrompt";

struct State {
    int uses = 0;
    /// The local days on which the app was used, as "2026-01-15".
    std::vector<std::string> daysUsed;
    /// The local day on which the player last asked to be reminded; empty when never.
    std::string remindedOn;
    /// For each version answered: true rated, false declined.
    std::map<std::string, bool> answers;
    FIELDS(uses, daysUsed, remindedOn, answers)
};

// Year first and zero-padded, so comparing two of these strings as text orders them by date.
std::string DayOf(DateTime local) {
    return local.ToString("yyyy-MM-dd");
}

class LocalRatingPrompt final : public RatingPrompt {
public:
    // Without a thresholds record in the resources, the defaults of Thresholds apply.
    LocalRatingPrompt()
        : state(StateFile::Load<State>(STATE_NAME)),
          thresholds(Resources::LoadRecord<Thresholds>(THRESHOLDS).value_or(Thresholds())) {}

    void RecordUse() override {
        ++state.uses;
        const std::string today = DayOf(Clock::Now());
        // A day is listed once however often the app is used on it, whereas `uses` counts every
        // call.
        if (std::ranges::find(state.daysUsed, today) == state.daysUsed.end())
            state.daysUsed.push_back(today);
        Save();
    }

    bool ShouldPrompt() const override {
        // Either answer, rated or declined, silences the prompt for this version. A new version
        // has no entry and can ask again, with uses and days carried over.
        if (state.answers.contains(AppInfo::VERSION))
            return false;
        if (state.uses < thresholds.usesUntilPrompt)
            return false;
        // After a reminder on 2026-01-15, use on the 15th, 16th and 18th counts as 2 days.
        if (state.remindedOn.empty())
            return std::ssize(state.daysUsed) >= thresholds.daysUntilPrompt;
        // Only the days of use after the request for a reminder count towards it.
        return std::ranges::count_if(state.daysUsed, [&](const std::string& day) { return day > state.remindedOn; }) >=
               thresholds.daysUntilReminder;
    }

    bool RatedAnyVersion() const override {
        return std::ranges::any_of(state.answers, [](const auto& answer) { return answer.second; });
    }

    void SetRatedThisVersion(bool rated) override {
        state.answers[AppInfo::VERSION] = rated;
        Save();
    }

    void RateNow() override {
        SetRatedThisVersion(true);
        OpenRatingPage();
    }

    void RemindLater() override {
        // Asking again replaces the day, so the count of days starts over.
        state.remindedOn = DayOf(Clock::Now());
        Save();
    }

    void OpenRatingPage() override { Desktop::Get().Open(RatingPageAddress(AppInfo::IDENTIFIER)); }

    bool OpenInAppReview() override { return false; }

    Thresholds GetThresholds() const override { return thresholds; }

    void Reset() override {
        // Forgets the answers for all versions as well as the counts; the thresholds stay as
        // loaded.
        state = {};
        Save();
    }

private:
    void Save() const { StateFile::Save(STATE_NAME, state); }

    State state;
    Thresholds thresholds;
};

} // namespace

RatingPrompt& RatingPrompt::Get() {
    static LocalRatingPrompt service;
    return service;
}

std::string RatingPrompt::RatingPageAddress(const std::string& packageId) {
    return "https://play.google.com/store/apps/details?id=" + EscapeForAddress(packageId) + "&showAllReviews=true";
}

} // namespace zorbel
