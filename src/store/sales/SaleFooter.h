#pragma once

#include "foundation/loop/QelUpdater.h"
#include "foundation/ui/text/QelText.h"
#include "store/sales/DailySale.h"

#include <optional>
#include <string>

namespace zorbel {

/// The coin shop's footer: the running sale and its time, or a plain invitation.
class SaleFooter : public QelUpdater {
public:
    MaybeRef<QelText> text;
    FIELDS(text)

    static std::string GetInAppSaleMessage(const std::optional<DailySale::SaleInfo>& sale);

private:
    void OnCreate() override;
    void OnEnable() override;
    void QelUpdate() override;

    std::optional<DailySale::SaleInfo> sale;
};

/// The time left of the largest sale; empty once it is over.
class SaleRemainingTimeText : public QelText {
private:
    void OnEnable() override;
    void OnFrame() override;

    std::optional<DailySale::SaleInfo> sale;
    std::string shown;
};

} // namespace zorbel
