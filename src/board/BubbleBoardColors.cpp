/*
 * Chooses the colours that go to the cannon and answers colour questions about the hanging
 * bubbles. GetNextCannonBubble leads: its internal picker either helps a player whose recent turns
 * brought no progress or draws at random from CannonColors, and the result is then checked against
 * the recent history to break up long repeats. The pickers change state as they answer (miss
 * counter, helped turns, order history, last pick), so an extra call shifts later results. Where a
 * picker finds no colour, -1 stands for it.
 */
#include "board/BubbleBoard.h"

#include "board/bubble/Bubble.h"
#include "foundation/QelLog.h"
#include "foundation/utility/QelRandom.h"
#include "gamedata/config/QelFireConfig.h"
#include "play/GameplayController.h"

namespace zorbel {

namespace {

/// The help looks at this many of the newest bubbles, and counts the very newest twice.
constexpr int HELP_BUBBLES = 18, HELP_FAVOURITES = 8;

// Either cannon slot may be empty, so each pointer is tested before its ID is read.
bool IsInCannon(int id) {
    const auto controller = GameplayController::Instance();
    return (controller->_loadedBubble && controller->_loadedBubble->ID == id) ||
           (controller->_waitingBubble && controller->_waitingBubble->ID == id);
}

} // namespace

bool BubbleBoard::CAN_HELP_PLAYER() {
    return QelFireConfig::ENABLE_PLAYER_HELPER();
}

int BubbleBoard::MATCHLESS_THRESHOLD() {
    return QelFireConfig::MATCHLESS_THRESHOLD();
}

// With colours {3} and excludeColor 3 the answer is false; with {3, 5} it is true. An empty
// CannonColors also gives false.
bool BubbleBoard::CheckValidBallExists(int excludeColor) const {
    if (std::ranges::any_of(CannonColors(), [&](int color) { return color != excludeColor; }))
        return true;
    QelLog::Warn("---- No valid ball exists to play, game must be over or that same color is excluded");
    return false;
}

// pickRandom is reached only after the check has found a colour, so it is not handed an empty
// list.
int BubbleBoard::GetRandomColor() {
    return _bubbleList.empty() || !CheckValidBallExists() ? -1 : QelRandom::pickRandom(CannonColors());
}

int BubbleBoard::GetNextCannonBubble(bool isReshuffleColor) {
    // Leaves before the picker runs, so neither the miss counter nor the history moves.
    if (_gameplayController().isGameAboutToWin || _bubbleList.empty())
        return 1;
    int color = GetNextCannonBubbleInternal(isReshuffleColor);
    // A board without colours ends the level, but the balls of a continue must still reach the cannon.
    if (color == -1 && hasEndedOnce)
        return Random::Range(1, BubbleIds::COLOR_COUNT + 1);
    auto& history = CannonBubbleOrderSaverList;
    // The size test must come first, since stepping back past the start of a shorter history would
    // be invalid. If the threshold were 3, a history ending in 4, 4, 4 would make a fourth 4 count
    // as a repeat.
    const bool isRepeating = std::ssize(history) >= REPEAT_TRESHOLD &&
                             std::count(history.end() - REPEAT_TRESHOLD, history.end(), color) == REPEAT_TRESHOLD;
    // The second test guarantees that something is left after the erase. When the repeated colour
    // is the only one on the board, the repeat stands.
    if (isRepeating && CheckValidBallExists(color)) {
        std::vector<int> others = CannonColors();
        std::erase(others, color);
        color = QelRandom::pickRandom(others);
    }
    // Stored after the swap, so the history holds what was really handed out.
    history.push_back(color);
    return color;
}

int BubbleBoard::GetNextCannonBubbleInternal(bool isReshuffle) {
    if (_bubbleList.empty()) {
        QelLog::Warn("Asking for new cannon bubble and no bubbles left on board");
        return 0;
    }
    if (CanHelpPlayer(isReshuffle)) {
        // A helped turn needs both a colour near the end of the list and CanHelpThisTurn.
        // HelpedTurns counts helps in a row; a turn that qualifies but gets no help sets it back
        // to 0.
        if (const int color = GetMissHelperBubble(HELP_BUBBLES); color != -1 && CanHelpThisTurn()) {
            ++HelpedTurns;
            return color;
        }
        HelpedTurns = 0;
    }
    return GetRandomColor();
}

// Progress means a new low in the bubble count. With a low of 40, a board of 37 sets the low to 37
// and clears the misses; a later 37 or 39 counts as a miss. Must run once per pick, as it counts
// while it tests.
bool BubbleBoard::CanHelpPlayer(bool isReshuffle) {
    if (std::ssize(_bubbleList) < minBubbleCount) {
        minBubbleCount = static_cast<int>(_bubbleList.size());
        missThrowCount = 0;
        return false;
    }
    // A reshuffle is not a throw, so it adds no miss, yet it can still receive help.
    if (!isReshuffle)
        ++missThrowCount;
    return CAN_HELP_PLAYER() && missThrowCount > MATCHLESS_THRESHOLD();
}

// The newest bubbles sit at the end of the list. If all 18 have cannon colours, the draw holds 8 ×
// 2 + 10 = 26 entries, so one of the newest eight has 2 chances in 26. Null or special entries use
// up a place in the window without adding a colour.
int BubbleBoard::GetMissHelperBubble(int bubblesConsidered) const {
    std::vector<int> bottomBubbleColors;
    for (int age = 0; age < bubblesConsidered && age < std::ssize(_bubbleList); ++age) {
        const auto& bubble = _bubbleList.rbegin()[age];
        if (bubble && BubbleIds::IsCannonColor(bubble->ID))
            bottomBubbleColors.insert(bottomBubbleColors.end(), age < HELP_FAVOURITES ? 2 : 1, bubble->ID);
    }
    return bottomBubbleColors.empty() ? -1 : QelRandom::pickRandom(bottomBubbleColors);
}

// Returns the colour of the first bubble from the bottom whose connected group has three or more
// members, or -1. The group list is fresh for each bubble, so sizes do not add up across bubbles.
int BubbleBoard::NearestComboColor(int invalidColor) {
    for (const auto& bubble : FromBottom()) {
        if (bubble->ID == invalidColor)
            continue;
        BubbleList group;
        GetConnectedBubble(bubble, group, -1, false);
        if (group.size() > 2)
            return bubble->ID;
    }
    return -1;
}

int BubbleBoard::GetBubbleFromBottom(int invalidId) {
    for (const auto& bubble : FromBottom()) {
        const int id = bubble->ID;
        // Skipping prevId makes successive calls alternate while another colour qualifies. If none
        // does, the previous answer is repeated, and a random colour is drawn only when there is
        // no previous one.
        if (BubbleIds::IsCannonColor(id) && id != invalidId && id != prevId && !IsInCannon(id))
            return prevId = id;
    }
    if (prevId == -1)
        prevId = GetRandomColor();
    return prevId;
}

// Only bubbles met before the first THUNDER count, going up from the bottom. Colours 2, 5, 2 give
// a count of 2 and an array with one zero; the test for more than 0 keeps the array size from
// going negative.
void BubbleBoard::FindUniqueColors() {
    std::set<int> colors;
    for (const auto& bubble : FromBottom()) {
        if (bubble->ID == BubbleIds::THUNDER)
            break;
        if (BubbleIds::IsCannonColor(bubble->ID))
            colors.insert(bubble->ID);
    }
    uniqueColorInRegion = static_cast<int>(colors.size());
    if (uniqueColorInRegion > 0)
        prevBubbleArray.assign(uniqueColorInRegion - 1, 0);
}

int BubbleBoard::GetBubbleFromRegion(int regionIndex) {
    // Works on a copy, so taking out the cannon's colours leaves the stored region intact.
    std::vector<int> colors = colorsInRegion[regionIndex];
    std::erase_if(colors, IsInCannon);
    return colors.empty() ? GetRandomColor() : QelRandom::pickRandom(colors);
}

int BubbleBoard::GetBubbleFromRowSets(int checkPointBubbleIndex, std::optional<int> fallbackBubbleColor,
                                      std::optional<int> minY, std::optional<int> maxY, bool unique) {
    std::vector<int> colors;
    for (const auto& bubble : FromBottom()) {
        // Stopping here relies on FromBottom going upwards row by row.
        if (bubble->_positionY > checkPointBubbleIndex)
            break;
        // Heights count from the lowest row, so the defaults 0 to 2 cover the bottom three rows.
        // With the lowest row at -12, a bubble in row -10 has height 2 and takes part; one in row
        // -9 does not.
        const int height = bubble->_positionY - LowestRow();
        if (BubbleIds::IsCannonColor(bubble->ID) && height >= minY.value_or(0) && height <= maxY.value_or(2) &&
            !(unique && bubble->ID == lastSelectedBubble))
            colors.push_back(bubble->ID);
    }
    if (!colors.empty())
        return lastSelectedBubble = QelRandom::pickRandom(colors);
    // The caller's fallback wins, then the map's own mapping for 1, then plain 1.
    // lastSelectedBubble keeps its value on this path.
    return fallbackBubbleColor.value_or(mapData && mapData->IdMapping() ? mapData->IdMapping()->at(1) : 1);
}

// Keeps a sliding window: the list grows by one per call, so dropping one oldest entry is enough
// to hold the limit.
void BubbleBoard::PushToList(int newId) {
    lastSelectedId.push_back(newId);
    if (std::ssize(lastSelectedId) > listMaxLimit)
        lastSelectedId.erase(lastSelectedId.begin());
}

} // namespace zorbel
