#pragma once

#include "platform/scene/Component.h"

#include <string>

namespace zorbel {

/// Starts the attribution service when its object starts. The app token comes from the scene, or else from the setting
/// "attributionAppToken".
class AdjustManager : public Component {
public:
    std::string _adjustAndroidKey;
    std::string _adjustIOSKey;
    FIELDS(_adjustAndroidKey, _adjustIOSKey)

    void InitializeAdjust();

private:
    void OnStart() override;
};

} // namespace zorbel
