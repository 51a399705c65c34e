#pragma once

#include "platform/scene/Component.h"

// Each of these destroys its object, as soon as that is created, on a platform where it does not belong.

namespace zorbel {

class AndroidOnly : public Component {
    void OnCreate() override;
};

class NonAndroidOnly : public Component {
    void OnCreate() override;
};

class IosOnly : public Component {
    void OnCreate() override;
};

class NonIosOnly : public Component {
    void OnCreate() override;
};

} // namespace zorbel
