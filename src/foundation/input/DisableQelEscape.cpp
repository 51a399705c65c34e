/*
 * Joins the back-key chain while enabled, and answers a press with nothing.
 */
#include "foundation/input/DisableQelEscape.h"

namespace zorbel {

COMPONENT(DisableQelEscape);

void DisableQelEscape::OnEnable() {
    QelEscape::Instance()->Add(this);
}

void DisableQelEscape::OnDisable() {
    QelEscape::Leave(this);
}

} // namespace zorbel
