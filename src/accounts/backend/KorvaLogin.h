#pragma once

#include "platform/core/Enum.h"
#include "platform/scene/Event.h"

namespace zorbel {

ENUM(MyLoginProvider, ANONYMOUS, FACEBOOK, GOOGLE, APPLE);

/// Turns the player's logins into an identity on the backend.
// TODO(accounts): the login. Until then there is no identity.
class KorvaLogin {
public:
    static inline Event<> OnKorvaLogin;
    static inline Event<> OnKorvaLogout;

    static void LoginProvider(MyLoginProvider /*provider*/) {}
};

} // namespace zorbel
