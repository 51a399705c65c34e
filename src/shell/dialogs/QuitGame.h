#pragma once

#include "foundation/input/QelEscape.h"

namespace zorbel {

/// Opens the exit dialog, which leaves the game when its exit button is pressed and otherwise lets play go on.
void AskToQuitTheGame();

/// Lies at the bottom of a screen's back-key chain, and asks whether to leave the game.
class QuitGame : public Component, public IEscape {
public:
    void Escaped() override { Close(); }
    /// Not while a pop-up is open, which would have had the key if it had a way out.
    bool IsReachable() const override;
    void Close();
    void OpenDevPage() {}
    ACTIONS(Close, OpenDevPage)

private:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace zorbel
