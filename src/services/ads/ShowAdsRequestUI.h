#pragma once

#include "platform/core/Enum.h"
#include "platform/scene/Component.h"

#include <functional>
#include <string>

namespace zorbel {

class PlaneTweener;

/// Asks the player to keep watching adverts or to make a purchase. The choice goes to its subscribers as
/// "RequestShowAds" or "Purchase"; from the welcome pack's dialog, a purchase also starts buying the pack.
class ShowAdsRequestUI : public Component {
public:
    MEMBER_ENUM(Origin, None, WelcomePopup, AdLevel);
    MEMBER_ENUM(Target, None, WelcomePopup, Shop);

    MaybeRef<PlaneTweener> tweener;
    FIELDS(tweener)

    Target TargetPurchaseLocation = Target::None;

    void SetPurchaseLocation(Origin origin);
    void SubscribeClosed(const Object* owner, const std::function<void(const std::string&)>& subscriber);
    void Show();
    void ShowAds();
    void Purchase();
    void Close();
    ACTIONS(ShowAds, Purchase, Close)

private:
    void OnCreate() override;
    void OnDestroy() override;

    Event<const std::string&> Closed;
    std::vector<const Object*> Subscribers;
};

} // namespace zorbel
