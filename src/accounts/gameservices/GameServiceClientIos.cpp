/*
 * Reports the iPhone's signed-in player to QelGameServiceManager. It keeps no copy of the account:
 * connection state, id and name are asked of the platform on each call. CheckPlayer is the single
 * way a connection is announced, both at Connect and whenever the player listener fires.
 */
#include "accounts/gameservices/GameServiceClientIos.h"

#include "accounts/gameservices/QelGameServiceManager.h"
#include "foundation/QelLog.h"
#include "platform/services/GameServices.h"

namespace zorbel {

GameServiceClientIos::GameServiceClientIos() : alive(std::make_shared<GameServiceClientIos*>(this)) {}

GameServiceClientIos::~GameServiceClientIos() {
    GameServices::Get().SetPlayerListener({});
}

bool GameServiceClientIos::IsConnected() const {
    return GameServices::Get().CurrentPlayerState() == GameServices::PlayerState::SignedIn;
}

std::string GameServiceClientIos::PlayerId() const {
    const auto account = GameServices::Get().SignedInAccount();
    return account ? account->id : std::string();
}

std::string GameServiceClientIos::PlayerName() const {
    const auto account = GameServices::Get().SignedInAccount();
    return account ? account->displayName : std::string();
}

void GameServiceClientIos::CheckPlayer() {
    // A listener call for a signed-out player ends here, so this method announces connections
    // only.
    if (!IsConnected() || !QelGameServiceManager::HasInstance())
        return;
    QelGameServiceManager::Instance()->OnPlayerConnect();
    QelGameServiceManager::Instance()->LoadAllAchievement();
}

void GameServiceClientIos::Connect() {
    // Covers a player who is signed in already, for whom the listener might have no change to
    // tell.
    CheckPlayer();
    GameServices::Get().SetPlayerListener([weak = std::weak_ptr(alive)](GameServices::PlayerState) {
        if (const auto client = weak.lock())
            (*client)->CheckPlayer();
    });
    // The answer is only logged; the connection itself is announced through CheckPlayer.
    GameServices::Get().SilentSignIn([](const std::optional<GameServices::Account>& account) {
        QelLog::Info(">>>> Sign in result has error :{} is succeded : {}", account ? "False" : "True",
                     account ? "True" : "False");
    });
}

void GameServiceClientIos::SignOut(Action) {
    // Captures nothing of the client, so the answer needs no `alive` check, only a manager
    // instance.
    GameServices::Get().SignOut([] {
        if (QelGameServiceManager::HasInstance())
            QelGameServiceManager::Instance()->OnPlayerDisconnect();
    });
}

} // namespace zorbel
