/*
 * Queues alerts and has them answered oldest first. Show adds to the queue and posts one
 * presentation, the presenter turns the front alert into a Choice, and Answer removes that alert
 * and runs its handler. With no presenter the queue simply waits for Answer to be called directly.
 */
#include "platform/services/NativeAlert.h"

#include "platform/scene/Engine.h"

#include <SDL_messagebox.h>

#include <deque>

namespace zorbel {
namespace {

std::deque<NativeAlert> unanswered;
NativeAlert::Presenter currentPresenter;

} // namespace

void NativeAlert::Show(NativeAlert alert) {
    unanswered.push_back(std::move(alert));
    Engine::Post([] {
        if (currentPresenter && !unanswered.empty())
            Answer(currentPresenter(unanswered.front()));
    });
}

void NativeAlert::SetPresenter(Presenter presenter) {
    currentPresenter = std::move(presenter);
}

NativeAlert::Choice NativeAlert::PresentMessageBox(const NativeAlert& alert) {
    // Each button's id is the number of its Choice, so the pressed id casts straight back. The
    // structures hold bare pointers into `alert`, which must live until the box closes.
    const SDL_MessageBoxButtonData buttons[] = {
        {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, static_cast<int>(Choice::Positive), alert.positiveText.c_str()},
        {0, static_cast<int>(Choice::Destructive), alert.destructiveText.c_str()}};
    const SDL_MessageBoxData box{SDL_MESSAGEBOX_INFORMATION,
                                 nullptr,
                                 alert.title.c_str(),
                                 alert.message.c_str(),
                                 static_cast<int>(std::size(buttons)),
                                 buttons,
                                 nullptr};
    // Stays negative unless a button is reported, which then reads as Dismissed, as does an SDL
    // error.
    int pressed = -1;
    return SDL_ShowMessageBox(&box, &pressed) == 0 && pressed >= 0 ? static_cast<Choice>(pressed) : Choice::Dismissed;
}

std::optional<NativeAlert> NativeAlert::Pending() {
    return unanswered.empty() ? std::nullopt : std::optional(unanswered.front());
}

void NativeAlert::Answer(Choice choice) {
    // A copy, taken before the pop destroys the original, so a handler may itself show another
    // alert. Dismissed removes the alert without running either handler.
    const std::optional<NativeAlert> alert = Pending();
    if (!alert)
        return;
    unanswered.pop_front();
    if (choice == Choice::Positive && alert->onPositive)
        alert->onPositive();
    if (choice == Choice::Destructive && alert->onDestructive)
        alert->onDestructive();
}

} // namespace zorbel
