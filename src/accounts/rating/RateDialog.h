#pragma once

#include "foundation/QelSingleton.h"

#include <string_view>

namespace zorbel {

class RateDialogUI;

/// The host of the rating dialog, placed in a first scene and kept across scenes. It makes a dialog from one of the
/// variant templates, asks the platform's rating prompt when it is time, and pays a rating's coins, which it keeps
/// until they are in the inventory.
class RateDialog : public QelSingletonSafe<RateDialog> {
public:
    /// The coins of a rating, kept from the moment they are promised until they are granted.
    static constexpr const char* PP_PENDING_COINS = "RateDialog.PendingCoins";
    static constexpr float GRANT_DELAY = 2;
    static constexpr int VARIANTS = 7;

    /// The dialog last made.
    MaybeRef<RateDialogUI> content;
    FIELDS(content)

    /// Whether the platform's rating prompt thinks it is time to ask.
    static bool ShouldPrompt();
    static bool RatedAnyVersion();
    /// A dialog of a random variant, 1 to 7.
    static void Prompt();
    /// Variant 5, for the tester window.
    static void PromptNewRateUI();
    static void ShowNewRateDialog();
    /// The store's own review sheet, which the level controller opens at some levels.
    static bool HasNativePrompt();
    static void PromptNative();

    /// Stores the coins at once and grants them after `GRANT_DELAY` seconds, whatever becomes of the dialog.
    void GrantLater(int coins);
    /// The coins stored and not yet granted. They are never below 0: a stored count that is, or is not a number, is
    /// damaged, and taken from the last good copy or else none.
    static int PendingCoins();

private:
    void OnStart() override;
    void OnPause(bool paused) override;
    void Create(std::string_view path);
    void GrantPending();
};

/// The store's own review sheet. There is none to ask for here.
class NativeReviewRequest {
public:
    static void RequestReview() {}
};

} // namespace zorbel
