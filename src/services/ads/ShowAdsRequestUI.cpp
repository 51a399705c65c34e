/*
 * Runs a pop-up with two answers, each raised to the subscribers as a string before the pop-up
 * closes and destroys its object. The purchase location has to be set before `Purchase` runs,
 * since it decides whether buying starts here.
 */
#include "services/ads/ShowAdsRequestUI.h"

#include "foundation/ui/tweens/PlaneTweener.h"
#include "store/billing/BillingManager.h"
#include "store/screens/BuyDialog.h"

namespace zorbel {

COMPONENT(ShowAdsRequestUI);

void ShowAdsRequestUI::OnCreate() {
    if (!tweener)
        tweener = GetComponent<PlaneTweener>();
}

void ShowAdsRequestUI::OnDestroy() {
    // An owner that subscribed twice is listed twice; the second pass finds nothing left to
    // remove.
    for (const Object* owner : Subscribers)
        Closed.RemoveAll(owner);
    Subscribers.clear();
}

void ShowAdsRequestUI::SetPurchaseLocation(Origin origin) {
    TargetPurchaseLocation = origin == Origin::WelcomePopup ? Target::WelcomePopup : Target::Shop;
}

void ShowAdsRequestUI::SubscribeClosed(const Object* owner, const std::function<void(const std::string&)>& subscriber) {
    Closed.Add(owner, subscriber);
    Subscribers.push_back(owner);
}

void ShowAdsRequestUI::Show() {
    Owner().SetActive(true);
    if (tweener)
        tweener->Show();
}

void ShowAdsRequestUI::ShowAds() {
    Closed.Raise("RequestShowAds");
    Close();
}

void ShowAdsRequestUI::Purchase() {
    Closed.Raise("Purchase");
    // For the shop, or with no location set, the event is the only effect and buying is left to
    // the subscribers.
    if (TargetPurchaseLocation == Target::WelcomePopup)
        BuyDialog::BuyItem(BillingManager::Ids::WELCOME_PACK, {}, {}, false, "RequestShowAds");
    Close();
}

void ShowAdsRequestUI::Close() {
    if (!tweener) {
        Destroy(Owner());
        return;
    }
    // Destruction waits for the closing tween, and the object may already be gone when that ends.
    tweener->Close([self = Ref(this)] {
        if (self)
            Destroy(self->Owner());
    });
}

} // namespace zorbel
