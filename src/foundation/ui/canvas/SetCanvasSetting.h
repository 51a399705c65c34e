#pragma once

#include "platform/scene/Component.h"

namespace zorbel {

/// Gives its canvas the main camera of each new scene, and scales it by the width on tall screens and by the height
/// on tablets.
class SetCanvasSetting : public Component {
public:
    void CheckCamera();
    void ValidateMatching();

private:
    void OnCreate() override;
    void OnEnable() override;
};

} // namespace zorbel
