/*
 * Cuts the label's present text in place; `SetText` writes the whole name first, so
 * `OnTextChanged` is raised twice.
 */
#include "foundation/ui/text/TruncateName.h"

#include "foundation/utility/QelStringLib.h"

namespace zorbel {

COMPONENT(TruncateName);

void TruncateName::Refresh() {
    Set(QelStringLib::Truncate(Get(), MAX_WIDTH));
}

void TruncateName::SetText(const std::string& name) {
    Set(name);
    Refresh();
}

} // namespace zorbel
