#pragma once

#include "foundation/ui/buttons/QelButtonInteractable.h"

namespace zorbel {

/// A level's button on the love tale's map.
// TODO(story): its look and its click.
class LoveTaleLevel : public QelButtonInteractable {};

} // namespace zorbel
