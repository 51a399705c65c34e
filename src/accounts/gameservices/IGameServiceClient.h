#pragma once

#include "platform/render/Texture.h"
#include "platform/scene/Event.h"

#include <functional>
#include <string>

namespace zorbel {

/// The game services of one platform, as the facade reaches them.
class IGameServiceClient {
public:
    using AvatarCallback = std::function<void(const Texture&)>;

    virtual ~IGameServiceClient() = default;

    virtual bool IsConnected() const = 0;
    virtual bool IsSilentLogin() const = 0;
    virtual void SetIsSilentLogin(bool value) = 0;
    virtual std::string PlayerId() const = 0;
    virtual std::string PlayerName() const = 0;
    virtual std::string PlayerAlias() const = 0;
    virtual std::string PlayerEmail() const = 0;
    virtual std::string PlayerIdToken() const = 0;
    virtual void Connect() = 0;
    virtual void SignOut(Action onSignOutComplete) = 0;
    /// Calls back with the player's picture, or an empty one.
    virtual void GetAvatar(AvatarCallback callback) = 0;
};

} // namespace zorbel
