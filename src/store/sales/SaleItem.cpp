/*
 * Shows or hides the badge and animates its percentage with a tween that runs in real time.
 */
#include "store/sales/SaleItem.h"

#include "foundation/ui/text/QelText.h"
#include "foundation/utility/QelStringLib.h"
#include "platform/tween/Tween.h"
#include "store/sales/SaleManager.h"

#include <algorithm>

namespace zorbel {

COMPONENT(SaleItem);

namespace {

constexpr float PERCENT_PER_SECOND = 25, LONGEST_COUNT = 0.5f;

} // namespace

float SaleItem::GetTime(int start, int value) {
    // From 0 to 10 takes 10 / 25 = 0.4 seconds; from 0 to 20 would take 0.8 and is cut to 0.5.
    return std::min(static_cast<float>(value - start) / PERCENT_PER_SECOND, LONGEST_COUNT);
}

bool SaleItem::CheckVisibility(int value) const {
    return value > 0 && SaleManager::HasInstance() && SaleManager::Instance()->GetIAPSale() > 0;
}

void SaleItem::SetSale(int value) {
    if (!CheckVisibility(value)) {
        Owner().SetActive(false);
        return;
    }
    if (!text)
        text = Owner().GetComponentInChildren<QelText>(Search::All);
    // A badge that was hidden counts from 0 again; a visible one goes on from its last target.
    if (!Owner().IsActive()) {
        currentValue = 0;
        SetTextVal(0);
    }
    Owner().SetActive(true);
    // The earlier count must stop first, or two tweens would write to the same label.
    Tween::Cancel(tweenId);
    tweenId = Tween::Value(this, static_cast<float>(currentValue), static_cast<float>(value),
                           GetTime(currentValue, value), [this](float shown) { SetTextVal(shown); })
                  .SetRealTime()
                  .Id();
    // This records the target, not the number on screen, while the tween is still counting.
    currentValue = value;
}

void SaleItem::SetTextVal(float value) {
    if (text)
        text->Set(QelStringLib::getNumberString(static_cast<int>(value), true) + "%");
}

} // namespace zorbel
