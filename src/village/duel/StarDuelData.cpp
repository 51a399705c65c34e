/*
 * The rules by which a duel's opponent is made up, scores and rests. Gain picks the function for
 * the opponent's kind; that function asks a CanIncrease rule whether the opponent may score at all
 * and then draws the amount. The rules compare scores and draw nothing themselves, so all chance
 * comes in through DuelRange and DuelChance, which share one generator. NextOpponentType and
 * NextDuelType choose the setup of the following duel.
 */
#include "village/duel/StarDuelData.h"

#include "accounts/RandomNameUtil.h"
#include "platform/core/Random.h"

namespace zorbel::StarDuel {

namespace {

constexpr int AVATAR_IDS = 36;

RandomGenerator& Draws() {
    return Random::Stream("star duel");
}

bool Coin() {
    return DuelChance(50);
}

} // namespace

int DuelRange(int min, int max) {
    return Draws().Range(min, max);
}

bool DuelChance(float percent) {
    return Draws().Value() * 100 <= percent;
}

// Type stays None here, and Gain returns 0 for None, so the opponent scores nothing until the
// caller gives it a kind.
OpponentData OpponentData::Create() {
    OpponentData opponent;
    opponent.AvtaarId = DuelRange(0, AVATAR_IDS);
    opponent.Name = RandomNameUtil::GetRandomName();
    return opponent;
}

// A rest starts from now if the last one is over or the session's gain has reached the threshold.
// A Passive opponent with 20 stars rests from 10 hours up. If neither holds, the running rest
// keeps its end.
void StarDuelData::DeactiveOpponent(DateTime now) {
    const StarDuel::OpponentData& opponent = OpponentData;
    const bool rested = OpponentInactiveTill < now;
    const auto rest = [&](int threshold, int fewestHours, int mostHours) {
        if (rested || opponent.CurrentSessionStars >= threshold)
            OpponentInactiveTill = now.AddHours(DuelRange(fewestHours, mostHours + 1));
    };
    switch (opponent.Type) {
    case BotType::Passive: rest(20, 10, 14); break;
    case BotType::Chaser_Good: rest(40, 6, 8); break;
    case BotType::Chaser_Active: rest(50, 3, 4); break;
    case BotType::None: break;
    }
}

// The test p >= 1 comes first because Lead divides by p. At p = 10, b = 11 is a lead of 10 percent
// and may grow, while b = 12 is 20 percent and may not.
bool StarDuelBotsData::CanIncreaseChaserActiveBotStars(int p, int b, int s) {
    return p >= 1 && s <= 49 && (b < p || Lead(p, b) < 20);
}

bool StarDuelBotsData::CanIncreaseChaserActiveBotGoldPins(int p, int b, int s) {
    return p >= 1 && s <= 19 && (b < p || Lead(p, b) < 20);
}

// Below 10 percent the opponent may gain, from 10 to 15 the coin decides, above that it waits. For
// p = 20: b = 21 leads by 5 and gains, b = 23 leads by 15 and needs the coin, b = 24 leads by 20
// and stops.
bool StarDuelBotsData::CanIncreaseChaserGoodBotStars(int p, int b, int s, bool coin) {
    if (p < 1 || s > 39)
        return false;
    const int lead = Lead(p, b);
    return lead < 10 || (lead <= 15 && coin);
}

bool StarDuelBotsData::CanIncreaseChaserGoodBotGoldPins(int p, int b, int s, bool coin) {
    if (p < 1 || s > 14)
        return false;
    const int lead = Lead(p, b);
    return lead < 10 || (lead <= 15 && coin);
}

// No Lead here, so p = 0 needs no guard: b < p already fails for a score of zero.
bool StarDuelBotsData::CanIncreasePassiveBotStars(int p, int b, int s) {
    return b < p && s <= 19;
}

bool StarDuelBotsData::CanIncreasePassiveBotGoldPins(int p, int b, int s) {
    return b < p && s <= 9;
}

int StarDuelBotsData::StarsForChaserActiveBot(DuelType kind, int p, int b, int s) {
    if (kind == DuelType::GoldPin)
        return CanIncreaseChaserActiveBotGoldPins(p, b, s) && DuelChance(90) ? 1 : 0;
    return CanIncreaseChaserActiveBotStars(p, b, s) ? DuelRange(2, 4) : 0;
}

int StarDuelBotsData::StarsForChaserGoodBot(DuelType kind, int p, int b, int s) {
    if (kind == DuelType::GoldPin)
        return CanIncreaseChaserGoodBotGoldPins(p, b, s, Coin()) && DuelChance(70) ? 1 : 0;
    return CanIncreaseChaserGoodBotStars(p, b, s, Coin()) ? DuelRange(1, 4) : 0;
}

int StarDuelBotsData::StarsForPassiveBot(DuelType kind, int p, int b, int s) {
    if (kind == DuelType::GoldPin)
        return CanIncreasePassiveBotGoldPins(p, b, s) && DuelChance(50) ? 1 : 0;
    return CanIncreasePassiveBotStars(p, b, s) ? DuelRange(1, 3) : 0;
}

int StarDuelBotsData::Gain(BotType type, DuelType kind, int p, int b, int s) {
    switch (type) {
    case BotType::Chaser_Active: return StarsForChaserActiveBot(kind, p, b, s);
    case BotType::Chaser_Good: return StarsForChaserGoodBot(kind, p, b, s);
    case BotType::Passive: return StarsForPassiveBot(kind, p, b, s);
    case BotType::None: return 0;
    }
    return 0;
}

BotType NextOpponentType(BotType lastOpponentType, bool playerWonLastDuel) {
    if (lastOpponentType == BotType::None)
        return Coin() ? BotType::Chaser_Active : BotType::Chaser_Good;
    // After a loss the draws are chained: about 10 percent Chaser_Active, then 40 percent of the
    // remaining 90, so 36 percent Chaser_Good, and 54 percent Passive. A winner does not meet
    // Passive next.
    if (playerWonLastDuel)
        return DuelChance(75) ? BotType::Chaser_Active : BotType::Chaser_Good;
    if (DuelChance(10))
        return BotType::Chaser_Active;
    return DuelChance(40) ? BotType::Chaser_Good : BotType::Passive;
}

DuelType NextDuelType(DuelType last) {
    return last == DuelType::Stars ? DuelType::GoldPin : DuelType::Stars;
}

} // namespace zorbel::StarDuel
