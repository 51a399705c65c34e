/*
 * Opens and closes the coin shop and times what appears in it. Show hides the sale's parts, notes
 * where the shop was opened from and starts the opening tween, whose callback then lights the
 * special packs and reveals a running sale. Both of these are routines that wait in real time, so
 * Close has to stop them. An awarded product puts the packs' lights out.
 */
#include "store/screens/ShopUI.h"

#include "foundation/Constants.h"
#include "foundation/ui/tweens/PlaneTweener.h"
#include "foundation/ui/tweens/TweenMe.h"
#include "foundation/utility/QelExtensions.h"
#include "platform/animation/Animator.h"
#include "platform/scene/RectTransform.h"
#include "platform/tween/Tween.h"
#include "presentation/audio/BaseManager.h"
#include "store/billing/BillingManager.h"
#include "store/sales/SaleManager.h"

namespace zorbel {

COMPONENT(ShopUI);

namespace {

void Light(const MaybeRef<Animator>& pack, bool lit) {
    if (pack)
        pack->SetBool(ShopUI::SpecialItemSaleParameter, lit);
}

} // namespace

void ShopUI::OnCreate() {
    HostBase::OnCreate();
    myRect = Owner().Rect();
    myTweener->Owner().SetActive(false);
}

void ShopUI::OnEnable() {
    // Removing first keeps it to one subscription, so an award is never handled twice.
    BillingManager::ProductAwarded.Remove(this, &ShopUI::OnProductAwarded);
    BillingManager::ProductAwarded.Add(this, &ShopUI::OnProductAwarded);
}

void ShopUI::OnDisable() {
    BillingManager::ProductAwarded.Remove(this, &ShopUI::OnProductAwarded);
    Tween::CancelAll(Owner());
}

void ShopUI::Show(const std::string& source, QelPivot pivot) {
    SaleManager::Instance()->SaleViewed();
    if (!BillingManager::IsBillingConnected())
        BillingManager::Instance()->ForceInit();
    shopSource = source.empty() ? "Shop" : "Shop." + source;
    // Close leaves these objects as they are, so each visit has to hide what the last sale showed.
    for (const auto& sale : saleObjs)
        sale->SetActive(false);
    if (saleFooter)
        saleFooter->Owner().SetActive(false);
    if (pivot != QelPivot::None)
        myTweener->Owner().EnsureRect().SetPivot(QelExtensions::ToVector2(pivot));
    if (gemCounter && Constants::Levels::IsGame())
        gemCounter->Show();
    myTweener->Show([self = Ref(this)] {
        // The shop may have been destroyed before the tween calls back.
        if (!self)
            return;
        self->CheckSpecialSaleStatus();
        if (SaleManager::Instance()->IsIAPSaleOn())
            self->StartRoutine(self->RevealSale());
    });
}

Routine ShopUI::RevealSale() {
    co_await RealSeconds(SALE_DELAY_TIME);
    if (saleFooter)
        saleFooter->Show();
    for (const auto& sale : saleObjs)
        sale->SetActive(true);
}

void ShopUI::CheckSpecialSaleStatus() {
    StartRoutine(CheckSpecialSale());
}

Routine ShopUI::CheckSpecialSale() {
    if (!BillingManager::HasInstance())
        co_return;
    const auto billing = BillingManager::Instance();
    const std::pair<MaybeRef<Animator>, bool> packs[] = {{MediumPackAnim, billing->CanGiveSmallPackSale()},
                                                         {LargePackAnim, billing->CanGiveMediumPackSale()}};
    // The packs light up in turn. With both on, the medium pack lights after 0.1 seconds and
    // sounds at 0.3, and the large one lights at 0.4 and sounds at 0.6. A pack that is off goes
    // dark at once, without a wait.
    for (const auto& [pack, lit] : packs) {
        if (!lit) {
            Light(pack, false);
            continue;
        }
        co_await RealSeconds(0.1);
        Light(pack, true);
        co_await RealSeconds(0.2);
        if (BaseManager::HasInstance())
            BaseManager::Instance()->CreatePlayAudioObject(BaseManager::Instance()->sfxUI.SpecialShopSale, 1);
    }
}

void ShopUI::OnProductAwarded(const std::string& /*id*/) {
    Light(MediumPackAnim, false);
    Light(LargePackAnim, false);
}

void ShopUI::Close() {
    // Comes first, so that a pending reveal cannot switch the sale's parts on in a shop that is
    // closing.
    StopAllRoutines();
    if (saleFooter)
        saleFooter->Close([footer = saleFooter.Get()] {
            if (footer)
                footer->Owner().SetActive(false);
        });
    if (gemCounter && gemCounter->Owner().IsActive())
        gemCounter->Close();
    // Tiles read this at a tap, so a closed shop must not lend its source to purchases made
    // elsewhere.
    shopSource.clear();
    if (myTweener)
        myTweener->Close();
}

} // namespace zorbel
