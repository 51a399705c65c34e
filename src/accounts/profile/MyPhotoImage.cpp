#include "accounts/profile/MyPhotoImage.h"

#include "platform/scene/Links.h"

namespace zorbel {

COMPONENT(MyPhotoImage);

} // namespace zorbel
