/*
 * Runs the update loop over a fixed array of seats. `Register` fills a free seat and hands back
 * its index, `DeRegister` only clears the active flag, and the frame pass ticks the seats that are
 * due. Seats do not move, so an index stays good while it is held, but a freed one may soon serve
 * another holder. A caller must therefore forget its index on release.
 */
#include "foundation/loop/QelUpdateManager.h"

#include "foundation/QelLog.h"
#include "platform/scene/Guarded.h"

#include <algorithm>
#include <limits>

namespace zorbel {

COMPONENT(QelUpdateManager);

// The lowest float as the time of the last tick makes the elapsed time huge, so the first pass
// that reaches the seat ticks it.
void QelUpdateItem::Initialize(Ref<IUpdate> target, float seconds, bool realTime) {
    *this = {true, target, seconds, realTime, std::numeric_limits<float>::lowest()};
}

std::optional<int> QelUpdateManager::Register(Ref<IUpdate> toUpdate, float delay, bool ignoreTimeScale) {
    if (!HasInstance())
        return std::nullopt;
    return Instance()->RegisterMe(toUpdate, delay, ignoreTimeScale);
}

std::optional<int> QelUpdateManager::DeRegister(std::optional<int> seat) {
    if (seat && HasInstance())
        Instance()->arr.at(*seat).isActive = false;
    return std::nullopt;
}

double QelUpdateManager::GetTime(bool ignoreTimeScale) {
    return ignoreTimeScale ? Time::Real() : Time::Scaled();
}

int QelUpdateManager::RegisterMe(Ref<IUpdate> toUpdate, float delay, bool ignoreTimeScale) {
    const int seat = GetEmptySeat();
    arr[seat].Initialize(toUpdate, delay, ignoreTimeScale);
    seatsTaken = std::max(seatsTaken, seat + 1);
    return seat;
}

int QelUpdateManager::GetEmptySeat() const {
    for (int seat = 1; seat < MAX_SIZE; ++seat)
        if (!arr[seat].isActive || !arr[seat].toUpdate)
            return seat;
    QelLog::Error("Max limit exceeded for QelUpdateManager : {}", MAX_SIZE);
    return 0;
}

void QelUpdateManager::OnFrame() {
    // By index, as a tick may take a seat beyond those taken so far, which this pass then reaches.
    for (int taken = 0; taken < seatsTaken; ++taken) {
        QelUpdateItem& seat = arr[taken];
        // With a delay of 0.5 and a last tick at 10, the seat is not yet due at 10.5, only later.
        // While scaled time stands still, a seat on it that has already ticked waits even with a
        // delay of 0, as 0 is not more than 0.
        if (!seat.isActive || !seat.toUpdate || GetTime(seat.ignoreTimeScale) - seat.lastUpdateTime <= seat.delay)
            continue;
        Guarded(this, [&] { seat.toUpdate->QelUpdate(); });
        seat.lastUpdateTime = GetTime(seat.ignoreTimeScale);
    }
}

} // namespace zorbel
