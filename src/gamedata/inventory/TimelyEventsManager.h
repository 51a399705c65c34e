#pragma once

#include "platform/core/DateTime.h"
#include "platform/core/Enum.h"

#include <string>
#include <vector>

namespace zorbel {

/// The schedule of small bonuses that come back a fixed time after they were taken.
class TimelyEventsManager {
public:
    MEMBER_ENUM(BonusEvents, None, Life);

    struct PlayerPrefsKeys {
        static constexpr const char* LIFE_KEY = "LIFE_KEY";
    };
    struct RefreshTime {
        static constexpr float LIFE_TIME = 1000;
    };

    struct BonusEventState {
        BonusEvents eventName = BonusEvents::None;
        int numCoins = 0;
        DateTime nextTime; ///< Local time.
        std::string key;   ///< Where `nextTime` is stored; empty if it is not.
        float refreshDelayInSeconds = 0;
    };

    /// Indexed by `BonusEvents`; built on first use.
    static std::vector<BonusEventState>& BonusEventInfo();
    static void Initilize();

    static DateTime GetNextFireTime(BonusEvents event);
    static bool CheckVisibility(BonusEvents event);
    static void ResetTime(BonusEvents event);
    static void ResetTime(int index);

private:
    static std::vector<BonusEventState> bonusEventInfo;
};

} // namespace zorbel
