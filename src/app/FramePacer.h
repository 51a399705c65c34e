#pragma once

namespace zorbel {

/// Turns the real time that passes into frames of fixed length, whatever the display's rate.
class FramePacer {
public:
    /// After a longer stall the game goes on from where it was, instead of racing to catch up.
    static constexpr int MOST_FRAMES_AT_ONCE = 5;

    struct Due {
        int frames = 0;
        /// Real time for which no frames will run.
        double skippedSeconds = 0;
    };

    Due Advance(double seconds);
    double SecondsUntilDue() const;

private:
    /// Real time that no frame has been run for yet; negative after a frame that ran early.
    double owed = 0;
};

} // namespace zorbel
