/*
 * Shows the bonanza run on its map button. OnStart fills the bar and the text once from the
 * manager's counts, TimeLeft feeds the countdown while the run is live, and a click that isn't
 * ignored opens the info pop-up.
 */
#include "events/bonanza/CoinBonanzaEventOverlay.h"

#include "events/bonanza/CoinBonanzaManager.h"
#include "foundation/ui/text/QelText.h"
#include "foundation/ui/widgets/ProgressBar_Controller.h"
#include "localization/TextStrings.h"

namespace zorbel {

COMPONENT(CoinBonanzaEventOverlay);

int CoinBonanzaEventOverlay::ProgressVal() {
    const auto manager = CoinBonanzaManager::Instance();
    return manager->TotalCoinsCollected + manager->CoinsToAddAfterGameWin;
}

std::optional<TimeSpan> CoinBonanzaEventOverlay::TimeLeft() const {
    if (!CoinBonanzaManager::HasInstance() || !CoinBonanzaManager::Instance()->IsEventLive())
        return std::nullopt;
    return CoinBonanzaManager::Instance()->GetTimeRemaining();
}

void CoinBonanzaEventOverlay::OnStart() {
    MapEventButton::OnStart();
    const int target = CoinBonanzaManager::Instance()->TargetCoins;
    const int value = ProgressVal();
    // The test on target keeps the division from zero, and the casts keep the fraction: 30 of 120
    // gives 0.25, where integers would give 0.
    if (progressBar && target > 0)
        progressBar->SetCurValue(static_cast<float>(value) / static_cast<float>(target));
    if (progress)
        progress->Set(value < target ? fmt::format("{}/{}", value, target) : TextStrings::Get(TextId::ID_COMPLETED));
}

void CoinBonanzaEventOverlay::OnClick() {
    if (IgnoreClick())
        return;
    MapEventButton::OnClick();
    CoinBonanzaManager::Instance()->ShowEventInfoPopUp();
}

} // namespace zorbel
