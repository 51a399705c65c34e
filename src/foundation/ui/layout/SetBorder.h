#pragma once

#include "platform/scene/Component.h"

namespace zorbel {

/// Keeps a margin between its stretched rectangle and the parent's, all round or at the top only.
class SetBorder : public Component {
public:
    float border = 100;
    bool setHeaderOnly = false;
    FIELDS(border, setHeaderOnly)

    void SetNewBorder(float val);
    void QueueRefresh() { triggerRefresh = true; }

private:
    void OnEnable() override { QueueRefresh(); }
    void OnRectResized() override { QueueRefresh(); }
    void OnFrame() override;

    bool triggerRefresh = false;
};

} // namespace zorbel
