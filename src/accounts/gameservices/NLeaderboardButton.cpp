#include "accounts/gameservices/NLeaderboardButton.h"

namespace zorbel {

COMPONENT(NLeaderboardButton);

} // namespace zorbel
