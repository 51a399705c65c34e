#pragma once

#include "foundation/QelSingleton.h"

#include <string>

namespace zorbel {

/// The login with an Apple account.
// TODO(accounts): the login.
class AppleSignInManager : public QelSingleton<AppleSignInManager> {
public:
    /// The Apple id token; empty on this platform.
    // TODO(accounts): the login's token.
    std::string AuthToken() const { return {}; }
};

} // namespace zorbel
