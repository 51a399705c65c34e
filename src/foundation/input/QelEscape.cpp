#include "foundation/input/QelEscape.h"

#include "platform/input/Input.h"

#include <algorithm>

namespace zorbel {

COMPONENT(QelEscape);

void QelEscape::Remove(Ref<IEscape> listener) {
    if (const auto found = std::ranges::find(escapeList, listener); found != escapeList.end())
        escapeList.erase(found);
}

void QelEscape::Leave(Ref<IEscape> listener) {
    if (HasInstance())
        Instance()->Remove(listener);
}

void QelEscape::Disable() {
    isEnabled = false;
    CallAfter(MAX_DISABLE_TIME, [this] { Enable(); });
}

void QelEscape::Enable() {
    CancelCalls();
    isEnabled = true;
    RegisterEscape();
}

void QelEscape::RegisterEscape() {
    blockTillTime = Time::Real() + minEscapeGap;
}

bool QelEscape::IsEscape() {
    if (!Input::KeyHeld(Key::Escape) || Time::Real() <= blockTillTime)
        return false;
    RegisterEscape();
    return true;
}

void QelEscape::OnPause(bool paused) {
    QelSingleton::OnPause(paused);
    RegisterEscape();
}

void QelEscape::OnFrame() {
    std::erase_if(escapeList, [](const Ref<IEscape>& listener) { return !listener; });
    if (isEnabled && !escapeList.empty() && IsEscape())
        escapeList.back()->Escaped();
}

} // namespace zorbel
