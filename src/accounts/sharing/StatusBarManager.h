#pragma once

#include "foundation/QelSingleton.h"

#include <optional>
#include <string>

namespace zorbel {

/// Shows the device's status bar for a few seconds after the game was opened from a social link. This platform draws
/// no bar, so showing it only keeps the time.
class StatusBarManager : public QelSingleton<StatusBarManager> {
public:
    static constexpr double SHOW_TIME = 7.0;

    /// Whether the address that opened the game came from the social network.
    bool IsLaunchUrlFB(const std::string& url) const;
    void HandleOpenUrl(const std::string& url);
    void ShowBar();
    void Show(bool /*shown*/) {}
    void BarStyle(int /*style*/) {}
    void BarAnim(int /*animation*/) {}

    bool IsShowing() const { return showing; }

private:
    bool showing = false;
};

} // namespace zorbel
