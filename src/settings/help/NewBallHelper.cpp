#include "settings/help/NewBallHelper.h"

namespace zorbel {

// TODO(settings): the lesson and new-bubble panels; until then a level opens as one that has none.
void NewBallHelper::ShowLevelHelp(Action onClose) {
    if (onClose)
        onClose();
}

void NewBallHelper::ShowLevelHelp_Stage(int stage) {}

} // namespace zorbel
