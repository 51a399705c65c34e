#pragma once

#include "foundation/QelSingleton.h"

namespace zorbel {

/// The login with an Apple account.
// TODO(accounts): the login.
class AppleSignInManager : public QelSingleton<AppleSignInManager> {};

} // namespace zorbel
