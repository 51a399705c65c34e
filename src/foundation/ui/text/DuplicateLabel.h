#pragma once

#include "platform/scene/Component.h"

namespace zorbel {

class Label;

/// Mirrors the text of another label.
class DuplicateLabel : public Component {
public:
    MaybeRef<Label> referenceLabel;
    MaybeRef<Label> selfLabel;
    FIELDS(referenceLabel, selfLabel)

    void Set();

private:
    void OnEnable() override;
    void OnFrame() override { Set(); }
};

} // namespace zorbel
