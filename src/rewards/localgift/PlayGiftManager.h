#pragma once

#include "foundation/QelSingleton.h"

#include <optional>
#include <string>

namespace zorbel {

/// The timer of the gift that rewards playing time. It runs on the game's scaled clock, so only time in the running
/// game counts; the seconds left are stored on pause and quit. Each gift of a stretch of play waits longer than the
/// one before, and a stretch ends after six hours away.
class PlayGiftManager : public QelSingleton<PlayGiftManager> {
public:
    static constexpr const char* PP_KEY_SECOND = "PlayGiftManager.RemainingSeconds";
    static constexpr const char* PP_KEY_INDEX = "PlayGiftManager.SessionIndex";
    static constexpr double NEW_STRETCH_HOURS = 6;

    void Init() override;
    void RefreshPause() override;
    void Save() override;

    /// Starts the next interval.
    void Reset();
    bool IsAvailable() const;
    void MarkReady();
    std::string GetRemainingTimeString(std::optional<std::string> readyText = {}) const;
    float GetRemainingSeconds() const;
    void SetHit(float deltaTime);
    void ResetPreferences();

private:
    static double Now();

    double nextHit = 0;
    int sessionHitIndex = 0;
};

} // namespace zorbel
