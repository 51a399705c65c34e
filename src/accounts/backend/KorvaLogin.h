#pragma once

#include "foundation/QelSingleton.h"
#include "platform/core/Enum.h"

namespace zorbel {

ENUM(MyLoginProvider, ANONYMOUS, FACEBOOK, GOOGLE, APPLE);

/// Turns the player's logins into an identity on the backend.
// TODO(accounts): the login. Until then there is no identity.
class KorvaLogin : public QelSingleton<KorvaLogin> {
public:
    static inline Event<> OnKorvaLogin;
    static inline Event<> OnKorvaLogout;

    static void LoginProvider(MyLoginProvider /*provider*/) {}
};

} // namespace zorbel
