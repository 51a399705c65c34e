/*
 * A click opens the endless-mode board chosen by leaderboardType, so one component serves Score,
 * Time and Key alike. Without a connection it only starts a sign-in, and the board needs another
 * click.
 */
#include "accounts/gameservices/NLeaderboardButton.h"

#include "accounts/gameservices/GameServiceManager.h"
#include "accounts/gameservices/LoginManager.h"

namespace zorbel {

COMPONENT(NLeaderboardButton);

void NLeaderboardButton::OnClick() {
    QelButtonInteractable::OnClick();
    if (!LoginManager::IsConnected()) {
        LoginManager::Instance()->Connect();
        return;
    }
    GameServiceManager& manager = *GameServiceManager::Instance();
    switch (leaderboardType) {
    case LeaderboardType::Score: manager.ShowNeverlandScoreLeaderboard(); break;
    case LeaderboardType::Time: manager.ShowNeverlandTimeLeaderboard(); break;
    case LeaderboardType::Key: manager.ShowNeverlandKeyLeaderboard(); break;
    }
}

} // namespace zorbel
