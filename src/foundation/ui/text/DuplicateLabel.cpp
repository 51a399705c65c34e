/*
 * Copies the text and reading direction of one label onto another, on enabling and again each
 * frame, so later changes follow without an event.
 */
#include "foundation/ui/text/DuplicateLabel.h"

#include "platform/ui/Label.h"

namespace zorbel {

COMPONENT(DuplicateLabel);

void DuplicateLabel::OnEnable() {
    if (!selfLabel)
        selfLabel = GetComponent<Label>();
    Set();
}

void DuplicateLabel::Set() {
    if (!referenceLabel || !selfLabel)
        return;
    selfLabel->text = referenceLabel->text;
    selfLabel->rightToLeft = referenceLabel->rightToLeft;
}

} // namespace zorbel
