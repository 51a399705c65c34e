#pragma once

#include "foundation/ui/buttons/QelButtonInteractable.h"

namespace zorbel {

/// The piggy bank's button in the map's header.
// TODO(store): its look and its click.
class GoldPiggyBankButton : public QelButtonInteractable {};

} // namespace zorbel
