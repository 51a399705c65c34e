/*
 * Draws the feeding frenzy's random amounts once and builds each stage's chest from them.
 * FreeRewards, GetCoins and FoodItemsPerLevel share the one set held by Drawn, while GetBoost
 * draws anew on every call.
 */
#include "events/liveops/FeedFrenzyConstants.h"

#include "foundation/utility/QelRandom.h"
#include "platform/core/Random.h"

namespace zorbel {

namespace {

constexpr int STAGE1_COINS[] = {20, 25, 30, 35, 40, 45, 50};
constexpr int STAGE2_COINS = 50;

} // namespace

const FeedFrenzyConstants::Draws& FeedFrenzyConstants::Drawn() {
    // A function's static is filled on the first call and kept until the game ends, so a stage 2
    // chest that held a bomb holds one again in the same run.
    static const Draws draws{Random::Range(1, 2), QelRandom::pickRandom(STAGE1_COINS), QelRandom::getRandomBool()};
    return draws;
}

int FeedFrenzyConstants::FoodItemsPerLevel() {
    return Drawn().foodItemsPerLevel;
}

int FeedFrenzyConstants::GetCoins() {
    return Drawn().coins;
}

int FeedFrenzyConstants::GetBoost() {
    return static_cast<int>(QelRandom::getRandomBool() ? GiftType::BOMB : GiftType::COLORFUL);
}

std::vector<GiftReward> FeedFrenzyConstants::FreeRewards(int stage) {
    constexpr auto label = ReasonLabel::FeedingFrenzy;
    switch (stage) {
    case 1: return {GiftReward(GiftType::GEMS, GetCoins(), label)};
    case 2:
        return {GiftReward(GiftType::GEMS, STAGE2_COINS, label),
                GiftReward(Drawn().bombInSecondStage ? GiftType::BOMB : GiftType::COLORFUL, 1, label)};
    case 3:
        return {GiftReward(GiftType::BOMB, 1, label), GiftReward(GiftType::COLORFUL, 1, label),
                GiftReward(GiftType::ARROW, 1, label)};
    // A stage outside 1 to 3 has an empty chest.
    default: return {};
    }
}

} // namespace zorbel
