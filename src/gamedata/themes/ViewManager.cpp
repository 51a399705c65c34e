#include "gamedata/themes/ViewManager.h"

namespace zorbel {

COMPONENT(ViewManager);

} // namespace zorbel
