#pragma once

#include "platform/core/Enum.h"
#include "platform/scene/Component.h"

#include <functional>
#include <string>

namespace zorbel {

/// Asks the player to keep watching adverts or to make a purchase.
// TODO(services): the pop-up and its template. Until then it closes unanswered.
class ShowAdsRequestUI : public Component {
public:
    MEMBER_ENUM(Origin, None, WelcomePopup, AdLevel);

    void SetPurchaseLocation(Origin /*origin*/) {}
    void SubscribeClosed(const Object* owner, const std::function<void(const std::string&)>& subscriber) {
        Closed.Add(owner, subscriber);
    }
    void Show() { Closed.Raise({}); }

private:
    Event<const std::string&> Closed;
};

} // namespace zorbel
