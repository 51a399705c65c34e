#pragma once

#include "accounts/promo/PromoApp.h"
#include "foundation/QelSingleton.h"

namespace zorbel {

/// Chooses which other game to advertise.
// TODO(accounts): the list of games. Until then there is none to advertise.
class AppVerifier : public QelSingleton<AppVerifier> {
public:
    const PromoApp* GetAppToPromote() { return nullptr; }
};

} // namespace zorbel
