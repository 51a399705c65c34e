#pragma once

#include "platform/scene/Component.h"

#include <optional>
#include <string>
#include <string_view>

namespace zorbel {

/// The advertising test-device id of this device: the MD5 of its Android id, in capitals.
class FbAddTestDevices : public Component {
public:
    /// None away from an Android device, which alone has that id.
    static std::optional<std::string> TestDeviceId();
    /// The digest of the text's bytes, 32 lower-case hexadecimal digits.
    static std::string Md5Sum(std::string_view text);

private:
    void OnStart() override;
};

} // namespace zorbel
