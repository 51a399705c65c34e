#pragma once

#include "foundation/ui/text/QelText.h"

namespace zorbel {

/// Shows the player's coins. It rolls to each new balance, so that a reward is seen to arrive.
class GemCounter : public QelText {
public:
    void GemsChanged();
    void RefreshCounter();
    /// The seconds that a roll takes.
    static float GetTime(int oldVal, int newVal);

private:
    void OnCreate() override;
    void OnStart() override { ShowBalance(); }

    void ShowBalance();

    /// The balance that is shown, or being rolled to.
    int origValue = 0;
};

} // namespace zorbel
