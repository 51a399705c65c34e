/*
 * Compares its field each frame with the text it last passed on, and calls `QelText::Set` only
 * when they differ.
 */
#include "foundation/ui/text/QelTextSetter.h"

#include "foundation/ui/text/QelText.h"

namespace zorbel {

COMPONENT(QelTextSetter);

void QelTextSetter::OnCreate() {
    qelText = GetComponent<QelText>();
    text = qelText->Get();
}

void QelTextSetter::OnFrame() {
    if (text == preText)
        return;
    qelText->Set(text);
    preText = text;
}

} // namespace zorbel
