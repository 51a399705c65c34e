#include "events/EasterDetector.h"

#include "foundation/QelLog.h"
#include "platform/core/Clock.h"
#include "platform/core/DateTime.h"

namespace zorbel {

namespace {

/// The period runs from a week before Easter Sunday to the day after it.
constexpr int DAYS_BEFORE = 7, DAYS_AFTER = 1;

} // namespace

bool EasterDetector::IsEaster() {
    try {
        const DateTime now = Clock::Now();
        const int index = now.Year() - FIRST_YEAR;
        if (index < 0 || index >= static_cast<int>(easterDates.size()))
            return false;
        const auto [month, day] = easterDates[index];
        const DateTime sunday(now.Year(), month, day);
        return now >= sunday.AddDays(-DAYS_BEFORE) && now <= sunday.AddDays(DAYS_AFTER);
    } catch (const std::exception& failure) {
        QelLog::Error(std::string("Easter Exception : ") + failure.what());
        return false;
    }
}

} // namespace zorbel
