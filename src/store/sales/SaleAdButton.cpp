/*
 * Chooses once, in OnStart, which sale to advertise and whether to advertise it, then lets a
 * repeating tick keep the button in step with that choice. Tick either fills the percentage and
 * time labels or brings up the backup, and SetContent does the visual switching for both cases.
 * The sale is held as a copy, so one added later goes unnoticed until OnStart runs again.
 */
#include "store/sales/SaleAdButton.h"

#include "foundation/ui/text/QelText.h"
#include "foundation/utility/QelExtensions.h"
#include "foundation/utility/QelRandom.h"
#include "gamedata/progress/UnlockManager.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"
#include "platform/ui/Layout.h"
#include "shell/PopupCanvas.h"
#include "store/screens/LockedLook.h"

namespace zorbel {

COMPONENT(SaleAdButton);

namespace {

constexpr int FIRST_LEVEL = 5;
constexpr float TICK_SECONDS = 0.75f, GRACE_SECONDS = 2;

} // namespace

void SaleAdButton::OnStart() {
    if (backupButton)
        backupButton->SetActive(false);
    SetContent(false);
    saleInfo.reset();
    if (UnlockManager::MaxLevelUnlocked() >= FIRST_LEVEL) {
        saleInfo = DailySale::GetLargestSale(DailySale::SaleInfo::Type::IN_APP_BONUS);
        // Without a sale there is nothing to decide.
        showSale = saleInfo && QelRandom::getRandomWeightageBool(SALE_WEIGHTAGE);
    }
    Tick();
}

void SaleAdButton::OnEnable() {
    CancelAutoPlayButton::OnEnable();
    ticking = Tween::Delay(this, TICK_SECONDS, [this] { Tick(); }).SetRealTime().Loop();
}

void SaleAdButton::OnDisable() {
    CancelAutoPlayButton::OnDisable();
    ticking.Cancel();
}

void SaleAdButton::OnDestroy() {
    Tween::CancelAll(Owner());
}

void SaleAdButton::Tick() {
    if (saleInfo && showSale && saleInfo->IsActiveDelayed(GRACE_SECONDS)) {
        SetContent(true);
        sale->Set(fmt::format("{}%", static_cast<int>(saleInfo->sale)));
        saleRemainingTime->Set(QelExtensions::ToQelString(saleInfo->TimeRemaining()));
        return;
    }
    // The backup has to be switched on before SetContent reads its active state. In the opposite
    // order the greyed button would stand beside the backup until the next tick.
    if (backupButton)
        backupButton->SetActive(true);
    SetContent(false);
}

void SaleAdButton::SetContent(bool on) {
    ApplyLockedLook(Owner(), on, unlockMaterial, lockMaterial);
    if (footer)
        footer->SetActive(on);
    SetInteractable(on);
    (badge ? *badge : sale->Owner()).SetActive(on);
    // With no backup this stays false, so an idle button keeps its place in the layout and merely
    // looks locked.
    const bool givenWay = !on && backupButton && backupButton->IsActiveSelf();
    if (content)
        content->SetActive(!givenWay);
    if (const auto image = GetComponent<Image>())
        image->SetEnabled(!givenWay);
    // The button gives its place whole: the buttons under it close up.
    Owner().GetOrAddComponent<LayoutElement>()->ignoreLayout = givenWay;
}

void SaleAdButton::OnClick() {
    CancelAutoPlayButton::OnClick();
    PopupCanvas::Instance()->Show(PopupCanvas::PopupType::DIAMOND_SHOP, "SaleButton", QelPivot::None,
                                  /*openNewShop=*/true);
}

} // namespace zorbel
