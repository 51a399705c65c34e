#pragma once

#include "platform/scene/Component.h"

#include <string>

namespace zorbel {

/// Starts the advert mediation and its bidding when its object is created. Consent activates the object.
class IronsourceInit : public Component {
public:
    /// Replaced by the setting "advertAppKey" when there is one.
    std::string appKey = "KEY";
    FIELDS(appKey)

    void Initialize();

    /// The bidding service's key for the game: a setting of the publisher's account.
    static std::string BiddingAppKey();

private:
    void OnCreate() override { Initialize(); }
};

} // namespace zorbel
