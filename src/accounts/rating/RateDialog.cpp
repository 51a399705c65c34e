#include "accounts/rating/RateDialog.h"

namespace zorbel {

COMPONENT(RateDialog);

} // namespace zorbel
