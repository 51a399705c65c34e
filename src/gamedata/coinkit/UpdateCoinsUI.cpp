/*
 * Shows the count of CoinManager in a text and runs the number from the old value to the new.
 * While enabled it listens to NumCoinsChanged, and each event passes through Refresh and SetValue
 * to Write.
 */
#include "gamedata/coinkit/UpdateCoinsUI.h"

#include "foundation/QelLog.h"
#include "foundation/ui/text/QelText.h"
#include "foundation/utility/QelStringLib.h"
#include "gamedata/coinkit/CoinManager.h"
#include "platform/tween/Tween.h"

namespace zorbel {

COMPONENT(UpdateCoinsUI);

void UpdateCoinsUI::OnCreate() {
    if (!uiText)
        uiText = GetComponent<QelText>();
    if (!uiText)
        QelLog::Error("{} : uiText is null in UpdateCoinsUI.", Owner().name);
    coinManager = CoinManager::Instance();
    if (coinManager)
        currentCoins = coinManager->GetCoins();
}

void UpdateCoinsUI::OnEnable() {
    if (!coinManager) {
        QelLog::Error("CoinManager is null in UpdateCoinsUI.");
        return;
    }
    // Changes made while disabled are not heard, so the count is read afresh here.
    Refresh();
    coinManager->NumCoinsChanged.Add(this, &UpdateCoinsUI::Refresh);
}

void UpdateCoinsUI::OnDisable() {
    if (coinManager)
        coinManager->NumCoinsChanged.RemoveAll(this);
}

void UpdateCoinsUI::Refresh() {
    SetValue(coinManager->GetCoins());
}

void UpdateCoinsUI::SetValue(int value) {
    Tween::Value(this, static_cast<float>(currentCoins), static_cast<float>(value), SCORE_ANIM_TIME,
                 [this](float shown) { Write(RoundToInt(shown)); });
    // Holds the target, not the number on screen: going from 10 to 25 and then to 30, the second
    // run starts at 25.
    currentCoins = value;
    Write(value);
}

void UpdateCoinsUI::Write(int value) {
    if (uiText)
        uiText->Set(QelStringLib::getNumberString(value, false));
}

} // namespace zorbel
