#pragma once

#include <array>

namespace zorbel {

/// Whether today, by the device's clock, lies in the week before Easter Sunday or on the day after it.
class EasterDetector {
public:
    struct EasterDate {
        int month, day;
    };
    static constexpr int FIRST_YEAR = 2020;
    /// Easter Sunday of each year from 2020 to 2034.
    static constexpr std::array<EasterDate, 15> easterDates{{{4, 12},
                                                             {4, 4},
                                                             {4, 17},
                                                             {4, 9},
                                                             {3, 31},
                                                             {4, 20},
                                                             {4, 5},
                                                             {3, 28},
                                                             {4, 16},
                                                             {4, 1},
                                                             {4, 21},
                                                             {4, 13},
                                                             {3, 28},
                                                             {4, 17},
                                                             {4, 9}}};

    static bool IsEaster();
};

} // namespace zorbel
