#include "foundation/input/QelEscape.h"

#include "foundation/ui/tweens/PlaneTweener.h"
#include "platform/input/Input.h"
#include "platform/scene/Component.h"
#include "platform/ui/UiEvents.h"

#include <algorithm>
#include <ranges>

namespace zorbel {

COMPONENT(QelEscape);

bool IsUncovered(const Component& control) {
    const SceneObject& object = control.Owner();
    const SceneObject* top = UiEvents::TopObjectAt(UiEvents::ScreenRect(object).Center());
    if (!top || top->IsInside(object) || object.IsInside(*top))
        return true;
    // A hidden close button lets touches through to its own pop-up, which does not cover it.
    const auto popup = object.GetComponentInParent<PlaneTweener>();
    return popup && top->IsInside(popup->Owner());
}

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
    if (!isEnabled || escapeList.empty() || !IsEscape())
        return;
    // The newest listener that a player could reach: one that joined later but lies under a pop-up shown since, as a
    // button that comes into view under a dialog, is passed over. Where none can be reached the key does nothing.
    const auto reachable = std::ranges::find_if(escapeList | std::views::reverse,
                                                [](const Ref<IEscape>& listener) { return listener->IsReachable(); });
    if (reachable != escapeList.rend()) {
        // Its answer may change the chain.
        const Ref<IEscape> listener = *reachable;
        listener->Escaped();
    }
}

} // namespace zorbel
