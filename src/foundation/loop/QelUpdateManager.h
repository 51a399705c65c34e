#pragma once

#include "foundation/QelSingleton.h"

#include <array>
#include <optional>

namespace zorbel {

/// One seat of the update loop.
struct QelUpdateItem {
    void Initialize(Ref<IUpdate> target, float seconds, bool realTime);

    bool isActive = false;
    Ref<IUpdate> toUpdate;
    float delay = 0;
    bool ignoreTimeScale = false;
    double lastUpdateTime = 0;
};

/// Ticks everything that has a seat, each at its own pace, from one pass a frame. A new seat is ticked in the next
/// pass, and from then on whenever more than its delay has gone by.
class QelUpdateManager : public QelSingleton<QelUpdateManager> {
public:
    static constexpr int MAX_SIZE = 1000;

    /// The seat, or none while there is no manager.
    static std::optional<int> Register(Ref<IUpdate> toUpdate, float delay, bool ignoreTimeScale);
    /// Always none, for the caller to store.
    static std::optional<int> DeRegister(std::optional<int> seat);
    static double GetTime(bool ignoreTimeScale);

    int RegisterMe(Ref<IUpdate> toUpdate, float delay, bool ignoreTimeScale);
    /// The lowest seat from 1 on that is free, or whose holder is gone. Seat 0 is shared by all who come when those are
    /// taken.
    int GetEmptySeat() const;

private:
    void OnFrame() override;

    std::array<QelUpdateItem, MAX_SIZE> arr;
    /// The seats from here on have never been taken: the pass ends here rather than at the thousandth.
    int seatsTaken = 0;
};

} // namespace zorbel
