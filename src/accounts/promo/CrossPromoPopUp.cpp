#include "accounts/promo/CrossPromoPopUp.h"

namespace zorbel {

COMPONENT(CrossPromoPopUp);

} // namespace zorbel
