/*
 * Signs the player in on Android and passes the outcome to QelGameServiceManager. Connect tries a
 * silent sign-in, a refusal leads to the interactive one, and either success stores the account
 * and goes on to ReadPlayer, which fetches the player record and reports the connection. The
 * platform answers through callbacks that may come late, so those using the client hold a weak
 * pointer to `alive` and do nothing once it has expired.
 */
#include "accounts/gameservices/GameServiceClientAndroid.h"

#include "accounts/gameservices/QelGameServiceManager.h"

namespace zorbel {
namespace {

/// Runs the answer only while the client lives.
template <class Client, class Method>
auto Guard(const std::shared_ptr<Client*>& alive, Method method) {
    // The capture has to be weak: a shared one would keep the token alive after the client's
    // destruction, and the stored pointer would then dangle.
    return [weak = std::weak_ptr(alive), method](const auto&... answer) {
        if (const auto client = weak.lock())
            ((*client)->*method)(answer...);
    };
}

// Answers arriving while there is no manager instance are dropped here.
void Facade(void (QelGameServiceManager::*raise)()) {
    if (QelGameServiceManager::HasInstance())
        (*QelGameServiceManager::Instance().*raise)();
}

} // namespace

GameServiceClientAndroid::GameServiceClientAndroid() : alive(std::make_shared<GameServiceClientAndroid*>(this)) {}

GameServiceClientAndroid::~GameServiceClientAndroid() {
    GameServices::Get().SetPlayerListener({});
}

void GameServiceClientAndroid::Connect() {
    GameServices::Get().SilentSignIn(Guard(alive, &GameServiceClientAndroid::OnSilentSignIn));
    GameServices::Get().SetPlayerListener(Guard(alive, &GameServiceClientAndroid::SetSignedPlayerInfo));
}

void GameServiceClientAndroid::OnSilentSignIn(const std::optional<GameServices::Account>& account) {
    if (!account) {
        // Stays false through the interactive sign-in as well, so only an account obtained without
        // a prompt counts as a silent login.
        isSilentLogin = false;
        GameServices::Get().InteractiveSignIn(Guard(alive, &GameServiceClientAndroid::OnInteractiveSignIn));
        return;
    }
    PlayerInfo = account;
    ReadPlayer();
    isSilentLogin = true;
}

void GameServiceClientAndroid::OnInteractiveSignIn(const std::optional<GameServices::Account>& account) {
    if (!account)
        return Facade(&QelGameServiceManager::OnPlayerDisconnect);
    PlayerInfo = account;
    ReadPlayer();
}

void GameServiceClientAndroid::ReadPlayer() {
    // The account is already stored when a sign-in leads here, so IsConnected can be true before
    // OnPlayerConnect is raised.
    GameServices::Get().LoadCurrentPlayer([weak = std::weak_ptr(alive)](const auto& player) {
        const auto client = weak.lock();
        if (!client)
            return;
        if (!player)
            return Facade(&QelGameServiceManager::OnPlayerDisconnect);
        (*client)->GooglePlayer = player;
        Facade(&QelGameServiceManager::OnPlayerConnect);
        Facade(&QelGameServiceManager::LoadAllAchievement);
    });
}

void GameServiceClientAndroid::SetSignedPlayerInfo(GameServices::PlayerState state) {
    // Resetting the account is what turns IsConnected false; any other state reads the player
    // record again.
    if (state == GameServices::PlayerState::SignedOut)
        PlayerInfo.reset();
    else
        ReadPlayer();
}

void GameServiceClientAndroid::SignOut(Action onSignOutComplete) {
    GameServices::Get().SignOut([weak = std::weak_ptr(alive), onSignOutComplete] {
        const auto client = weak.lock();
        if (!client)
            return;
        (*client)->GooglePlayer.reset();
        Facade(&QelGameServiceManager::OnPlayerDisconnect);
        if (onSignOutComplete)
            onSignOutComplete();
    });
}

void GameServiceClientAndroid::GetAvatar(AvatarCallback callback) {
    if (m_avatar) {
        if (callback)
            callback(m_avatar);
        return;
    }
    // Without a player record or picture address the callback still gets an answer, an empty
    // texture.
    if (!GooglePlayer || GooglePlayer->hiResImageUrl.empty()) {
        if (callback)
            callback(Texture());
        return;
    }
    // A failed load stores an empty texture, so the next call tries again. If the client is gone
    // by then, the callback is not called.
    GameServices::Get().LoadImage(GooglePlayer->hiResImageUrl,
                                  [weak = std::weak_ptr(alive), callback](const std::optional<Bitmap>& picture) {
                                      const auto client = weak.lock();
                                      if (!client)
                                          return;
                                      (*client)->m_avatar = picture ? Texture(*picture) : Texture();
                                      if (callback)
                                          callback((*client)->m_avatar);
                                  });
}

} // namespace zorbel
