#pragma once

#include "platform/core/Enum.h"

namespace zorbel {

/// The form of a notification: a line of text, a picture with its text, or a picture that fills it.
ENUM(NotificationType, Text, Picture, FullBg);

} // namespace zorbel
