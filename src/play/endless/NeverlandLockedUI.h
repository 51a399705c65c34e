#pragma once

#include "platform/scene/Component.h"

namespace zorbel {

class QelText;

/// Tells from which level the endless mode is open. The map does not scroll behind it.
class NeverlandLockedUI : public Component {
public:
    Ref<QelText> unlockTxt;
    FIELDS(unlockTxt)

    void Show();
    void Hide() { Owner().SetActive(false); }

private:
    void OnFrame() override;
    void OnDisable() override;
};

} // namespace zorbel
