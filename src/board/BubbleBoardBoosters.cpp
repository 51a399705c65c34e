/*
 * Places boosters and event items on the board by changing bubbles that are already there.
 * `GetRandomBubble` does most of the choosing: it filters by kind and row and draws at random from
 * what is left, and the placing methods then set the new id. The delayed methods choose only when
 * their delay is over. The crown rush methods instead choose early and hold the bubble, so that
 * asking for it and changing it concern the same one. A search may find nothing, which the placing
 * methods meet with a warning.
 */
#include "board/BubbleBoard.h"

#include "board/bubble/Bubble.h"
#include "foundation/QelLog.h"
#include "foundation/utility/QelRandom.h"
#include "platform/tween/Tween.h"
#include "play/GameplayController.h"
#include "presentation/audio/BaseManager.h"

namespace zorbel {

namespace {

constexpr int BOOSTER_ROWS = 10, EVENT_ITEM_ROWS = 12;
constexpr float BOOSTER_DELAY = 1, LIGHTNING_SECONDS = 0.45f;
constexpr const char* NO_PLACE = "not found suitable place for new booster";

/// Whether a booster or an event item may take the bubble's place.
bool IsReplaceable(const Bubble& bubble) {
    using namespace BubbleSpecial;
    using namespace BubbleIds;
    // A bubble is kept if it is invulnerable, holds one of these specials or already is one of the
    // kinds below, so one booster does not overwrite another.
    constexpr int keptSpecials[] = {CREATURE, PLUS_BALL, EVENT_KEY, EVENT_FOOD, EVENT_PUZZLE_PART};
    constexpr int keptKinds[] = {THUNDER, BOMB, BIGBOMB, ROTORBOMB, ROCKET_BUBBLE, METEOR_BUBBLE};
    return !bubble.IsInvulnerable() && std::ranges::count(keptSpecials, bubble.special) == 0 &&
           std::ranges::count(keptKinds, bubble.ID) == 0;
}

} // namespace

Ref<Bubble> BubbleBoard::GetRandomBubble(int from, int to, bool leaveSpecialBubbleRow, bool leaveThunderBubbleRow,
                                         int itration, int maxItration, bool onlyOrdinary) const {
    // Ends the recursion: with the default arguments there are two looks, and the third call
    // answers null.
    if (itration >= maxItration)
        return nullptr;
    BubbleList candidates;
    std::set<int> mushroomRows;
    for (const auto& bubble : FromBottom()) {
        if (!IsReplaceable(*bubble) || bubble->_positionY < from || bubble->_positionY > to ||
            (onlyOrdinary && !BubbleIds::IsCannonColor(bubble->ID)))
            continue;
        if (leaveSpecialBubbleRow && bubble->ID == BubbleIds::MUSHROOM)
            mushroomRows.insert(bubble->_positionY);
        else
            candidates.push_back(bubble);
    }
    // Has to wait until the loop is over, because a row's mushroom may turn up after other bubbles
    // of that row have been collected.
    if (leaveThunderBubbleRow)
        std::erase_if(candidates, [&](const auto& bubble) { return mushroomRows.contains(bubble->_positionY); });
    // With the defaults, the first look leaves out rows with a mushroom. If that empties the list,
    // the second allows those rows but still not the mushrooms themselves.
    return candidates.empty() ? GetRandomBubble(from, to, true, false, itration + 1)
                              : QelRandom::pickRandom(candidates);
}

Ref<Bubble> BubbleBoard::PickFromLowestRows(int rows) const {
    // Both ends are included, hence the -1: with the lowest row at -14, 10 rows are -14 to -5.
    return GetRandomBubble(LowestRow(), LowestRow() + rows - 1);
}

void BubbleBoard::Convert(Bubble& bubble, int id) const {
    Instantiate(effectPFX, bubble.Owner().Position());
    bubble.SetBubbleColor(id);
}

void BubbleBoard::PlaceBomb(Ref<Bubble> bubble, bool isBigBomb) {
    if (bubble) {
        const auto sounds = BaseManager::Instance();
        sounds->PlayOneShot(sounds->sfxBoosts.boostActivate, 1);
        bubble->SetBubbleColor(isBigBomb ? BubbleIds::BIGBOMB : BubbleIds::BOMB);
    } else {
        QelLog::Warn("{}", NO_PLACE);
    }
    // The controller is told even when no bubble was found.
    _gameplayController().PreLvlBoostActivated(isBigBomb ? BoostType::BigBomb_Board : BoostType::Bomb_Board);
}

void BubbleBoard::PlaceThunder(Ref<Bubble> bubble, bool withLightning) {
    // The bubble is tested again inside, because with lightning this runs 0.45 seconds later and
    // the bubble may be gone by then.
    const auto convert = [bubble] {
        if (bubble)
            bubble->SetBubbleColor(BubbleIds::THUNDER);
    };
    if (!bubble)
        QelLog::Warn("ActiveThunderBubbleEffect: not found suitable place for new booster");
    else if (withLightning)
        LightingStrike(bubble->Owner().Position(), convert);
    else
        convert();
    // With lightning the controller hears of the booster at once, before the bubble has changed.
    _gameplayController().PreLvlBoostActivated(BoostType::ThunderBubble);
}

void BubbleBoard::LightingStrike(Vec3 position, Action afterStrike) {
    Instantiate(thunderStrike, position);
    Tween::Delay(this, LIGHTNING_SECONDS, std::move(afterStrike));
}

void BubbleBoard::ActiveBoardBombLoadingEffect(bool isBigBomb) {
    Tween::Delay(this, BOOSTER_DELAY, [this, isBigBomb] {
        // Picked after the delay, so the choice fits the board as it is then and not as it was at
        // the call.
        const auto bubble = PickFromLowestRows(BOOSTER_ROWS);
        // `PlaceBomb` shows no sparkle of its own, so it is made here.
        if (bubble)
            Instantiate(effectPFX, bubble->Owner().Position());
        PlaceBomb(bubble, isBigBomb);
    });
}

void BubbleBoard::ActiveThunderBubbleEffect() {
    Tween::Delay(this, BOOSTER_DELAY, [this] { PlaceThunder(PickFromLowestRows(BOOSTER_ROWS), true); });
}

void BubbleBoard::AddEventItemToBoard(int special) {
    Tween::Delay(this, BOOSTER_DELAY, [this, special] {
        const auto bubble = PickFromLowestRows(EVENT_ITEM_ROWS);
        // An ordinary bubble keeps its colour and gains the item; another kind gets a random
        // colour. The value -1 stands for no bubble or no colour, and nothing is changed then.
        const int color = !bubble ? -1 : BubbleIds::IsCannonColor(bubble->ID) ? bubble->ID : GetRandomColor();
        if (color == -1)
            QelLog::Warn("not found suitable place for new event");
        else
            Convert(*bubble, BubbleIds::Holding(color, special));
    });
}

Ref<Bubble> BubbleBoard::Hold(Ref<Bubble>& held) const {
    // Repeated calls answer the same bubble while it exists. If it is gone, or none was found
    // before, a new one is picked.
    if (!held)
        held = PickFromLowestRows(BOOSTER_ROWS);
    return held;
}

Ref<Bubble> BubbleBoard::GetSmallBombBubbleForCrownRushBooster() {
    return Hold(smallBombCrownRushBooster);
}

Ref<Bubble> BubbleBoard::GetBigBombBubbleForCrownRushBooster() {
    return Hold(bigBombCrownRushBooster);
}

Ref<Bubble> BubbleBoard::GetThunderBubbleForCrownRushBooster() {
    return Hold(thunderCrownRushBooster);
}

void BubbleBoard::ActiveBoardSmallBombWithoutLoadingEffect() {
    // Asking through the getter also works when nobody has asked for the bubble earlier, as it is
    // picked then.
    PlaceBomb(GetSmallBombBubbleForCrownRushBooster(), false);
}

void BubbleBoard::ActiveBoardBigBombWithoutLoadingEffect() {
    PlaceBomb(GetBigBombBubbleForCrownRushBooster(), true);
}

void BubbleBoard::ActiveThunderBubbleWithoutLightning() {
    PlaceThunder(GetThunderBubbleForCrownRushBooster(), false);
}

void BubbleBoard::SetRandomBoost(int from, int to) {
    if (const auto bubble = GetRandomBubble(from, to))
        Convert(*bubble,
                QelRandom::pickRandom(BubbleIds::ROTORBOMB, BubbleIds::ROCKET_BUBBLE, BubbleIds::METEOR_BUBBLE));
    else
        QelLog::Warn("{}", NO_PLACE);
}

int BubbleBoard::SetBoost(int id, std::optional<int> fromRow) {
    for (const bool avoidMushrooms : {true, false}) {
        // Rows are tried one at a time from the bottom up, and row 0 is left out. The first round
        // starts at `fromRow` if there is one; the second starts at the lowest row and may replace
        // a mushroom.
        for (int row = avoidMushrooms ? fromRow.value_or(LowestRow()) : LowestRow(); row < 0; ++row) {
            if (const auto bubble = GetRandomBubble(row, row, avoidMushrooms, avoidMushrooms, 0, 1)) {
                Convert(*bubble, id);
                return row;
            }
            QelLog::Warn("{}", NO_PLACE);
        }
    }
    // Reached when neither round found a bubble. No row has this number, so callers can tell it
    // from a real answer.
    return INT_MIN;
}

Ref<Bubble> BubbleBoard::GetRandomBubbleFromBottom(const std::vector<int>& excludedIds, int depth) const {
    BubbleList candidates = FromBottom();
    std::erase_if(candidates, [&](const auto& bubble) {
        // The limit itself is included: with the lowest row at -14 and a depth of 2, rows -14 to
        // -2 qualify, which makes 13. The test is looser than `IsReplaceable`: a bomb can be
        // picked unless its id is excluded.
        return bubble->_positionY > LowestRow() + BOOSTER_ROWS + depth || bubble->ID == BubbleIds::MUSHROOM ||
               bubble->special == BubbleSpecial::CREATURE || bubble->special == BubbleSpecial::PLUS_BALL ||
               std::ranges::count(excludedIds, bubble->ID) > 0;
    });
    return candidates.empty() ? nullptr : QelRandom::pickRandom(candidates);
}

} // namespace zorbel
