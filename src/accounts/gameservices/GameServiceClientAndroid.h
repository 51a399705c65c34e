#pragma once

#include "accounts/gameservices/IGameServiceClient.h"
#include "platform/services/GameServices.h"

#include <memory>
#include <optional>

namespace zorbel {

/// The Android phone's game services: a silent sign-in, else the platform's own sign-in screen, then the player
/// record, and the player's picture once loaded.
class GameServiceClientAndroid final : public IGameServiceClient {
public:
    GameServiceClientAndroid();
    ~GameServiceClientAndroid() override;

    bool IsConnected() const override { return PlayerInfo.has_value(); }
    bool IsSilentLogin() const override { return isSilentLogin; }
    void SetIsSilentLogin(bool value) override { isSilentLogin = value; }
    std::string PlayerId() const override { return PlayerInfo ? PlayerInfo->id : std::string(); }
    std::string PlayerName() const override { return PlayerInfo ? PlayerInfo->displayName : std::string(); }
    std::string PlayerAlias() const override { return {}; }
    std::string PlayerEmail() const override { return PlayerInfo ? PlayerInfo->email : std::string(); }
    std::string PlayerIdToken() const override { return PlayerInfo ? PlayerInfo->idToken : std::string(); }
    void Connect() override;
    void SignOut(Action onSignOutComplete) override;
    void GetAvatar(AvatarCallback callback) override;

private:
    void OnSilentSignIn(const std::optional<GameServices::Account>& account);
    void OnInteractiveSignIn(const std::optional<GameServices::Account>& account);
    void ReadPlayer();
    void SetSignedPlayerInfo(GameServices::PlayerState state);

    std::optional<GameServices::Account> PlayerInfo;
    std::optional<GameServices::Player> GooglePlayer;
    Texture m_avatar;
    bool isSilentLogin = false;
    /// Answers that come after the client is gone find it expired.
    std::shared_ptr<GameServiceClientAndroid*> alive;
};

} // namespace zorbel
