#pragma once

#include "platform/scene/Component.h"

namespace zorbel {

/// Shows the player's photo in the image beside it.
// TODO(accounts): the photo.
class MyPhotoImage : public Component {};

} // namespace zorbel
