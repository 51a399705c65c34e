#include "play/GameplayController.h"

namespace zorbel {

// TODO(story): the victories of love-tale and wager levels. Until then neither event starts a level.

Routine GameplayController::AnnounceLoveTaleVictoryCor() {
    co_return;
}

Routine GameplayController::StartVictorySequenceForWager() {
    co_return;
}

} // namespace zorbel
