/*
 * Runs the pop-up that sells the pass, from showing the price and avatar to flying the bonus gifts
 * after the award. Show subscribes GiveGifts to the billing event, PurchasePass starts the
 * purchase, and the award comes back through that event. The end of the splash's flight then
 * closes the pop-up, and OnDestroy unsubscribes and lowers the shared open count.
 */
#include "story/pass/Pass_PurchasePopUp.h"

#include "foundation/QelSetting.h"
#include "foundation/ui/text/QelText.h"
#include "foundation/ui/tweens/PlaneTweener.h"
#include "foundation/utility/QelExtensions.h"
#include "localization/TextStrings.h"
#include "platform/ui/Image.h"
#include "presentation/themes/AvtaarSelectionPopUp.h"
#include "rewards/GiftManager.h"
#include "shell/SpriteLoader.h"
#include "store/billing/BillingManager.h"
#include "store/screens/BuyDialog.h"
#include "story/pass/ZidivuvIrirManager.h"

namespace zorbel {

COMPONENT(Pass_PurchasePopUp);

namespace {

constexpr const char* OPEN_TAG = "<color=#F1CD35>";
constexpr const char* CLOSE_TAG = "</color>";

} // namespace

std::string Pass_PurchasePopUp::GoldenInfo(const std::string& golden) {
    return OPEN_TAG + golden + CLOSE_TAG;
}

void Pass_PurchasePopUp::OnEnable() {
    QelUpdater::OnEnable();
    // Counts the pop-up once however often it is enabled again. Disabling does not lower the
    // count, so a hidden pop-up still counts as open until it is destroyed.
    if (!std::exchange(counted, true))
        ++openCount;
}

void Pass_PurchasePopUp::OnDestroy() {
    BillingManager::ProductAwarded.Remove(this, &Pass_PurchasePopUp::GiveGifts);
    if (std::exchange(counted, false))
        --openCount;
}

void Pass_PurchasePopUp::Show() {
    // Removing first leaves one subscription even if Show is called twice; two would give the
    // gifts twice.
    BillingManager::ProductAwarded.Remove(this, &Pass_PurchasePopUp::GiveGifts);
    BillingManager::ProductAwarded.Add(this, &Pass_PurchasePopUp::GiveGifts);
    const auto pass = ZidivuvIrirManager::Instance();
    goldenNameInfotext->Set(
        TextStrings::GetFmt(TextId::ID_PASS_GOLDEN_FRAME_INFO, GoldenInfo(TextStrings::Get(TextId::ID_GOLDEN))));
    if (aav)
        aav->SetAnimatedIcon(pass->GetAnimatedCharacter());
    // Without billing the label keeps the text it had.
    if (BillingManager::IsBillingConnected())
        priceText->Set(BillingManager::GetPrice(BillingManager::Ids::ZIDIVUV_IRIR));
    if (SpriteLoader::HasInstance())
        avtaarIcon->sprite =
            SpriteLoader::Instance()->GetAvtarFromId(QelSetting::Instance()->userSetting.AvtaarId).Sprite;
    QelUpdate();
    tweener->Show();
}

void Pass_PurchasePopUp::QelUpdate() {
    if (timer)
        timer->Set(QelExtensions::ToQelString(ZidivuvIrirManager::Instance()->GetTimeRemaining()));
}

void Pass_PurchasePopUp::PurchasePass() {
    // The checks run from left to right, so a player who owns the pass is not asked to enable
    // billing.
    if (ZidivuvIrirManager::Instance()->IsPassPurchased() || BuyDialog::ShowEnableBilling(false) ||
        !BillingManager::IsBillingConnected())
        return;
    BillingManager::Instance()->Purchase(BillingManager::Ids::ZIDIVUV_IRIR, "Zidivuv Irir Purchase");
}

void Pass_PurchasePopUp::GiveGifts(const std::string& productId) {
    // The event also reports other products, which must not give these gifts.
    if (productId != BillingManager::Ids::ZIDIVUV_IRIR)
        return;
    const auto gifts = GiftManager::Instance();
    const Ref<Pass_PurchasePopUp> self = this;
    gifts->GiveZidivuvIrirGift(GiftReward(GiftType::SPLASH, 1, ReasonLabel::ZidivuvIrirReward),
                               splashIconRef->Position(), [self] {
                                   // The pop-up may have been closed during the flight. The splash
                                   // alone carries this callback, so the thunder bubbles do not
                                   // close anything.
                                   if (self)
                                       self->OnCloseBtnClick();
                               });
    gifts->GiveZidivuvIrirGift(GiftReward(GiftType::THUNDER_BUBBLE, 2, ReasonLabel::ZidivuvIrirReward),
                               thunderBoostIconRef->Position());
}

void Pass_PurchasePopUp::OnCloseBtnClick() {
    // The button and the end of the splash's flight can both arrive here; the second call is
    // ignored, so the closing tween starts once.
    if (std::exchange(closing, true))
        return;
    const Ref<SceneObject> self = Owner();
    tweener->Close([self] {
        if (self)
            Destroy(self);
    });
}

} // namespace zorbel
