#include "settings/ContactUsButton.h"

namespace zorbel {

COMPONENT(ContactUsButton);

} // namespace zorbel
