#pragma once

#include "platform/scene/Component.h"

namespace zorbel {

/// Puts one of the services' own sheets into the device's language, as a phone's own sheets are, whatever language
/// the game is in. When it is made, each label below it takes the words of its English (see ServiceWords); where the
/// language is written from right to left, the sheet is mirrored about its middle, and its labels read and line up
/// from the right, also those that the sheet sets later.
class InDevicesLanguage : public Component {
protected:
    void OnCreate() override;
};

} // namespace zorbel
