#pragma once

#include "events/PackType.h"
#include "foundation/ui/dialogs/QelDialogView.h"
#include "store/Currency.h"

namespace zorbel {

/// The dialog that sells a pack, dressed for the pack's theme.
class QelPackDialogUI : public QelDialogView {
public:
    // TODO(store): the contents, the buy button and the template. Without that template the dialog is never opened.
    void InitializeBoost(PackType /*theme*/, const Sprite& /*icon*/, const std::string& /*title*/,
                         const std::string& /*text*/, const Currency& /*packReward*/, const std::string& /*buyText*/,
                         QelPivot pivot) {
        Open(pivot);
    }
};

} // namespace zorbel
