/*
 * Turns days away into the gifts of one step: unlimited lives in minutes, with equal numbers of
 * two boosters from the middle step up.
 */
#include "rewards/daily/DeadUserConstants.h"

namespace zorbel {

std::vector<GiftReward> DeadUserConstants::GetDeadUserGifts(int inactiveDays) {
    constexpr struct {
        int leastDays, lifeMinutes, boosts;
    } STEPS[] = {{LevelThreeInactiveDays, LevelTwoInfiniteLifeHours * 60, 2},
                 {LevelTwoInactiveDays, LevelTwoInfiniteLifeHours * 60, 1},
                 {LevelOneInactiveDays, LevelOneInfiniteLifeHours * 60, 0}};

    std::vector<GiftReward> gifts;
    // Steps run from the longest absence down and the first match ends the loop, so 12 days skips
    // 30, stops at 10 and gives 300 minutes, one BOMB and one COLORFUL. Fewer than 5 days leaves
    // the list empty.
    for (const auto& step : STEPS) {
        if (inactiveDays < step.leastDays)
            continue;
        gifts.emplace_back(GiftType::INFINITE_LIFE, step.lifeMinutes, ReasonLabel::DeadUserGift);
        if (step.boosts > 0) {
            gifts.emplace_back(GiftType::BOMB, step.boosts, ReasonLabel::DeadUserGift);
            gifts.emplace_back(GiftType::COLORFUL, step.boosts, ReasonLabel::DeadUserGift);
        }
        break;
    }
    return gifts;
}

} // namespace zorbel
