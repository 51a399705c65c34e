#pragma once

#include "platform/core/Fields.h"

#include <string>

namespace zorbel {

/// How the game's backend account is set up, as content/config/KorvaSetting.yaml has it: the identity pool, its
/// region, and the provider key under which the pool takes each network's token.
struct KorvaSetting {
    std::string identityPoolId;
    std::string region;
    std::string facebookProviderKey;
    std::string gameServicesProviderKey;
    std::string appleProviderKey;
    FIELDS(identityPoolId, region, facebookProviderKey, gameServicesProviderKey, appleProviderKey)

    static const KorvaSetting& Instance();
};

} // namespace zorbel
