#pragma once

#include "accounts/gameservices/IGameServiceClient.h"

#include <memory>

namespace zorbel {

/// The iPhone's game service: the platform signs the player in by itself and tells when the player changes. The facade
/// never chooses it on the platforms the game ships on.
class GameServiceClientIos final : public IGameServiceClient {
public:
    GameServiceClientIos();
    ~GameServiceClientIos() override;

    bool IsConnected() const override;
    bool IsSilentLogin() const override { return isSilentLogin; }
    void SetIsSilentLogin(bool value) override { isSilentLogin = value; }
    std::string PlayerId() const override;
    std::string PlayerName() const override;
    std::string PlayerAlias() const override { return {}; }
    std::string PlayerEmail() const override { return {}; }
    std::string PlayerIdToken() const override { return {}; }
    void Connect() override;
    void SignOut(Action onSignOutComplete) override;
    /// The platform gives no picture: the callback is never called.
    void GetAvatar(AvatarCallback) override {}

private:
    void CheckPlayer();

    bool isSilentLogin = false;
    std::shared_ptr<GameServiceClientIos*> alive;
};

} // namespace zorbel
