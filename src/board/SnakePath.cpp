/*
 * Grows a snake's path through linked bubbles, step by step from the last entry of the list it is
 * given, so the caller has to put the starting bubble in first. Candidates come from the row
 * above, the head's own row or the row below, and Advance adds the nearest on the preferred side.
 * One variant changes sides after each step, the other runs along a row before it climbs. Both
 * stop early when no candidate is left.
 */
#include "board/SnakePath.h"

#include "board/bubble/Bubble.h"
#include "foundation/QelLog.h"

#include <climits>

namespace zorbel::SnakePath {

namespace {

constexpr int RUSH_STEPS_PER_ROW = 3;

/// The neighbours of the path's head, `rise` rows above it, that the snake has not eaten yet.
BubbleList NeighboursInRow(const BubbleList& path, int rise) {
    const Bubble& head = *path.back();
    BubbleList found;
    for (const auto& neighbour : head.linkedBubbles)
        if (neighbour && neighbour->_positionY == head._positionY + rise && neighbour->ID != BubbleIds::SNAKE &&
            std::ranges::count(path, neighbour) == 0)
            found.push_back(neighbour);
    return found;
}

BubbleList GetSnakeNextNeighbour(const BubbleList& path, bool climbsOverInvulnerable) {
    BubbleList found = NeighboursInRow(path, 1);
    // Filters the row above only: invulnerable bubbles there send the snake sideways, but those
    // beside or below it remain candidates.
    if (!climbsOverInvulnerable)
        std::erase_if(found, [](const auto& bubble) { return bubble->IsInvulnerable(); });
    if (found.empty())
        found = NeighboursInRow(path, 0);
    return found.empty() ? NeighboursInRow(path, -1) : found;
}

/// The candidate nearest to the head's column on one side; that column itself counts for both.
Ref<Bubble> PickClosest(const Bubble& head, const BubbleList& candidates, bool onLeft) {
    Ref<Bubble> closest;
    int least = INT_MAX;
    for (const auto& candidate : candidates) {
        // Negative on the wrong side: with the head in column 4, looking left gives column 3 a gap
        // of 1 and column 6 one of -2.
        const int gap = (candidate->_positionX - head._positionX) * (onLeft ? -1 : 1);
        if (gap >= 0 && gap <= least) {
            least = gap;
            closest = candidate;
        }
    }
    return closest;
}

/// Adds a candidate on the preferred side, or else on the other. Answers whether it lay on the left.
bool Advance(BubbleList& path, const BubbleList& candidates, bool preferLeft) {
    const auto preferred = PickClosest(*path.back(), candidates, preferLeft);
    // The callers make sure that there is a candidate, and one that is not on the preferred side
    // lies on the other, so this finds one.
    path.push_back(preferred ? preferred : PickClosest(*path.back(), candidates, !preferLeft));
    return preferred ? preferLeft : !preferLeft;
}

bool CanStart(const BubbleList& path, int times) {
    if (path.empty() || times == 0)
        QelLog::Error("snakeTouchedList is null or empty : {}", times);
    return !path.empty();
}

} // namespace

void ActiveSnakeEffect(BubbleList& path, int times, bool goLeft, bool climbsOverInvulnerable) {
    if (!CanStart(path, times))
        return;
    // The starting bubble counts, too: from a single bubble, 5 times adds at most 4.
    for (; times > 1; --times) {
        const BubbleList candidates = GetSnakeNextNeighbour(path, climbsOverInvulnerable);
        if (candidates.empty())
            return;
        goLeft = !Advance(path, candidates, goLeft);
    }
}

void ActiveSnakeEffectForPowerUpRush(BubbleList& path, int times, bool goLeft, bool moveUp) {
    if (!CanStart(path, times))
        return;
    for (int freezeRushEffectCounter = 0; times > 1; --times) {
        BubbleList candidates = moveUp ? BubbleList() : NeighboursInRow(path, 0);
        const bool turns = candidates.empty();
        if (turns)
            candidates = GetSnakeNextNeighbour(path, false);
        if (candidates.empty())
            return;

        // A turn reverses the side: a snake going left prefers the right after it.
        const bool preferLeft = goLeft != turns;
        goLeft = Advance(path, candidates, preferLeft);
        if (turns || goLeft != preferLeft)
            freezeRushEffectCounter = 0;
        // The climbing step is the first of its row: it sets the counter to 1, two steps sideways
        // bring it to 2 and then 0, and the next step climbs again.
        freezeRushEffectCounter = (freezeRushEffectCounter + 1) % RUSH_STEPS_PER_ROW;
        moveUp = freezeRushEffectCounter == 0;
    }
}

} // namespace zorbel::SnakePath
