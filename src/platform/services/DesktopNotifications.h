#pragma once

#include "platform/render/Bitmap.h"

#include <functional>
#include <string>

/// The desktop's own notification bubbles, through its notification server. Where none runs, nothing is shown.
namespace zorbel::DesktopNotifications {

/// Whether a notification server answers; asked once.
bool IsAvailable();
/// Replaces the bubble shown under the same id. `clicked` runs from `Poll` when the player clicks it.
void Show(int id, const std::string& title, const std::string& text, const Bitmap& picture,
          std::function<void()> clicked);
void Withdraw(int id);
void WithdrawAll();
/// Runs the clicks that have come since.
void Poll();

} // namespace zorbel::DesktopNotifications
