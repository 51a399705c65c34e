/*
 * Deactivates the owning object on enabling if Korva::ENABLED is false.
 */
#include "accounts/backend/KorvaEnableOnly.h"

#include "accounts/backend/Korva.h"

namespace zorbel {

COMPONENT(KorvaEnableOnly);

void KorvaEnableOnly::OnEnable() {
    if (!Korva::ENABLED)
        Owner().SetActive(false);
}

} // namespace zorbel
