/*
 * Shows the in-app bonus sale as text in two ways: a footer line rewritten on each update, and a
 * label that holds just the remaining time. Both copy the largest sale when they are enabled and
 * afterwards test that copy, so a newer sale appears only after they are enabled again.
 */
#include "store/sales/SaleFooter.h"

#include "foundation/utility/QelExtensions.h"
#include "localization/TextStrings.h"
#include "store/billing/BillingManager.h"

namespace zorbel {

COMPONENT(SaleFooter);
COMPONENT(SaleRemainingTimeText);

namespace {

using Type = DailySale::SaleInfo::Type;

} // namespace

void SaleFooter::OnCreate() {
    if (!text)
        text = Owner().GetComponentInChildren<QelText>(Search::All);
}

void SaleFooter::OnEnable() {
    QelUpdater::OnEnable();
    sale = DailySale::GetLargestSale(Type::IN_APP_BONUS);
}

void SaleFooter::QelUpdate() {
    if (!text)
        return;
    text->Set(BillingManager::IsBillingConnected() ? GetInAppSaleMessage(sale)
                                                   : TextStrings::Get(TextId::ID_ENABLE_IAP));
}

std::string SaleFooter::GetInAppSaleMessage(const std::optional<DailySale::SaleInfo>& sale) {
    if (!sale || !sale->IsActive())
        return TextStrings::Get(TextId::ID_BUY_BIG);
    return fmt::format("+{}% {} {}", sale->sale, TextStrings::Get(TextId::ID_SALE_FOOTER),
                       QelExtensions::ToQelString(sale->TimeRemaining()));
}

void SaleRemainingTimeText::OnEnable() {
    QelText::OnEnable();
    sale = DailySale::GetLargestSale(Type::IN_APP_BONUS);
}

void SaleRemainingTimeText::OnFrame() {
    auto remaining = sale && sale->IsActive() ? QelExtensions::ToQelString(sale->TimeRemaining()) : std::string();
    // The label is touched only when the text changes. Since `shown` starts empty, a first frame
    // without a running sale leaves the label as it was.
    if (remaining != shown)
        Set(shown = std::move(remaining));
}

} // namespace zorbel
