#pragma once

#include <functional>
#include <optional>
#include <string>

namespace zorbel {

/// The system's own alert box with two buttons. Where there is a window, the app installs a presenter that shows it on
/// the next frame; without one the alert stays Pending() until a test answers it.
struct NativeAlert {
    enum class Choice { Positive, Destructive, Dismissed };
    using Presenter = std::function<Choice(const NativeAlert&)>;

    std::string title;
    std::string message;
    std::string positiveText;
    std::string destructiveText;
    std::function<void()> onPositive;
    std::function<void()> onDestructive;

    static void Show(NativeAlert alert);

    static void SetPresenter(Presenter presenter);
    /// A presenter that blocks on the desktop's message box.
    static Choice PresentMessageBox(const NativeAlert& alert);
    /// The oldest alert that has not been answered.
    static std::optional<NativeAlert> Pending();
    static void Answer(Choice choice);
};

} // namespace zorbel
