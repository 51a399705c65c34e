#pragma once

#include "foundation/QelSingleton.h"

namespace zorbel {

/// Asks the player to rate the game.
// TODO(accounts): the dialogs, and the record of use that says when to ask. Until then it is never time.
class RateDialog : public QelSingletonSafe<RateDialog> {
public:
    static bool ShouldPrompt() { return false; }
    /// True while there is no dialog, so that the levels which ask those who never rated pass quietly.
    static bool RatedAnyVersion() { return true; }
    static void Prompt() {}
    /// The store's own rating sheet.
    static bool HasNativePrompt() { return false; }
    static void PromptNative() {}
};

} // namespace zorbel
