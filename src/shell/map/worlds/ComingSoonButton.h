#pragma once

#include "foundation/ui/buttons/QelButtonInteractable.h"

namespace zorbel {

/// Thanks a player who has won the very last level, and promises more.
class ComingSoonButton : public QelButtonInteractable {
public:
    static void ShowComingSoonDialog();

    /// Answers only at the end of the map, and only on the map's panel.
    void OnClick() override;
};

} // namespace zorbel
