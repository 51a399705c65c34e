/*
 * Keeps at most one open card and counts it down in real time. A hook at the beginning of the
 * frame marks the countdown as over and reports it once; only that mark, not the clock, lets Close
 * succeed.
 */
#include "platform/services/AdvertCard.h"

#include "platform/core/Log.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Time.h"

#include <cmath>

namespace zorbel {
namespace {

struct Open {
    AdvertCard::Showing showing;
    std::function<void()> onCountedDown;
    std::function<void()> onClosed;
    bool countedDown = false;
};

std::optional<Open> open;
int openedCount = 0;

double Elapsed() {
    return open ? Time::Real() - open->showing.openedAt : 0;
}

void CountDown() {
    if (!open || open->countedDown || Elapsed() < open->showing.seconds)
        return;
    open->countedDown = true;
    if (open->onCountedDown)
        open->onCountedDown();
}

const FrameHook countdown(Phase::Begin, &CountDown);

} // namespace

bool AdvertCard::Open(Kind kind, std::string network, std::function<void()> onCountedDown,
                      std::function<void()> onClosed) {
    if (open)
        return false;
    // The qualified name is needed because plain Open means the member function here.
    open = zorbel::Open{
        {kind, std::move(network), Time::Real(), COUNTDOWN_SECONDS}, std::move(onCountedDown), std::move(onClosed)};
    ++openedCount;
    Log::Info("An advert card opens in place of an advert of {}", open->showing.network);
    return true;
}

std::optional<AdvertCard::Showing> AdvertCard::Current() {
    return open ? std::optional(open->showing) : std::nullopt;
}

// Rounds up: 1.2 seconds into a countdown of 5 leaves 3.8, shown as 4.
int AdvertCard::SecondsLeft() {
    return open ? std::max(0, static_cast<int>(std::ceil(open->showing.seconds - Elapsed()))) : 0;
}

bool AdvertCard::CanClose() {
    return open && open->countedDown;
}

bool AdvertCard::Close() {
    if (!CanClose())
        return false;
    // Moved out first, since the reset destroys the stored function. The callback then runs with
    // no card open, so it may open the next.
    const auto onClosed = std::move(open->onClosed);
    open.reset();
    if (onClosed)
        onClosed();
    return true;
}

int AdvertCard::OpenedCount() {
    return openedCount;
}

} // namespace zorbel
