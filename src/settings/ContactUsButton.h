#pragma once

#include "foundation/ui/buttons/QelButtonInteractable.h"

namespace zorbel {

/// The settings button that writes to the support team.
// TODO(settings): the feedback mail with its header and data block. Until then a click only clicks.
class ContactUsButton : public QelButtonInteractable {};

} // namespace zorbel
