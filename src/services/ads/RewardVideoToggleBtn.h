#pragma once

#include "foundation/ui/buttons/CustomToggle.h"

namespace zorbel {

/// The settings switch with which a paying player turns rewarded videos off.
// TODO(services): the labels and the confirmation.
class RewardVideoToggleBtn : public CustomToggle {};

} // namespace zorbel
