#pragma once

#include "platform/scene/Component.h"

#include <string>

namespace zorbel {

class QelText;

/// Passes its `text` to the label whenever it changes, so that a label can be driven through a plain field.
class QelTextSetter : public Component {
public:
    std::string text;
    FIELDS(text)

private:
    void OnCreate() override;
    void OnFrame() override;

    Ref<QelText> qelText;
    std::string preText;
};

} // namespace zorbel
