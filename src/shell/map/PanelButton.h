#pragma once

#include "foundation/ui/buttons/QelButtonBase.h"

#include <optional>

namespace zorbel {

/// One tab of the map's bottom bar.
// TODO(shell): the selection and its look.
class PanelButton : public QelButtonBase {
public:
    /// A tap is refused only while this holds false.
    std::optional<bool> IsTapAllowed;
};

} // namespace zorbel
