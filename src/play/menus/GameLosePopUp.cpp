/*
 * Fills the pop-up for a lost level and passes its buttons on to the scene and the store. Show
 * sets the texts, chooses between the wager and the normal layout, and then refreshes the starter
 * pack; SetScore is a separate call. A completed purchase comes back through the event that
 * OnStart subscribes to and starts another try, just as the button does.
 */
#include "play/menus/GameLosePopUp.h"

#include "foundation/ui/text/QelText.h"
#include "foundation/utility/QelStringLib.h"
#include "gamedata/inventory/ItemManager.h"
#include "localization/TextStrings.h"
#include "platform/ui/Image.h"
#include "play/hud/GameplayScoreBoard.h"
#include "play/scene/GameSceneController.h"
#include "store/billing/BillingManager.h"
#include "store/screens/BuyDialog.h"
#include "story/wager/WagerEventManager.h"

namespace zorbel {

COMPONENT(GameLosePopUp);

namespace {

/// From this cap of lives on, the starter pack's extra heart is not advertised.
constexpr int RAISED_LIFE_CAP = 6;

} // namespace

void GameLosePopUp::OnStart() {
    BillingManager::ContinueOnPurchase.Add(this, &GameLosePopUp::OnPurchase);
}

void GameLosePopUp::Show(int lvl) {
    Owner().SetActive(true);
    const bool wager = WagerEventManager::IsWagerLevel;
    // Wager levels have a name instead of a number. Others are padded to two digits, so level 7
    // reads 07 and level 123 stays as it is.
    txtLevel->Set(wager ? TextStrings::Get(TextId::ID_WAGER_LEVEL)
                        : fmt::format("{} {:02}", TextStrings::Get(TextId::ID_LEVEL), lvl));
    rescuableIcon->sprite = GameSceneController::Instance()->ScoreBoard()->GetRescuableSprite();
    wagerObj->SetActive(wager);
    // A wager level offers no restart, neither directly nor through the starter pack.
    for (const auto& object : {normalObj, restartBtn, retryPlusHelp})
        object->SetActive(!wager);
    ShowStarterPack();
}

void GameLosePopUp::ShowStarterPack() {
    // A cap of 5 still advertises the extra heart; a cap of 6 hides it.
    capLifeObj->SetActive(ItemManager::CapOfLife() < RAISED_LIFE_CAP);
    // The price label is optional, and it keeps its previous text while the store is not
    // connected.
    if (BillingManager::IsBillingConnected() && StarterPackPrice)
        StarterPackPrice->Set(BillingManager::GetPrice(BillingManager::Ids::STARTER_PACK));
    const Currency pack = BillingManager::Instance()->GetRewardNumber(BillingManager::Ids::STARTER_PACK, false);
    bombCount->Set(fmt::format("x{}", pack.Bomb));
    rainbowCount->Set(fmt::format("x{}", pack.Colorful));
    infiniteLiveHrText->Set(QelStringLib::GetHoursString(pack.InfiniteLifeHours));
    // Shows the cap the player would reach, not the gain: a cap of 5 and a pack with one heart
    // give 6.
    newHeartCount->Set(QelStringLib::getNumberString(ItemManager::CapOfLife() + pack.Hearts, false));
}

void GameLosePopUp::SetScore(int score) {
    txtScore->Set(std::to_string(score));
}

void GameLosePopUp::GoHome() {
    GameSceneController::Instance()->GoToHomeScene();
}

void GameLosePopUp::TryAgain() {
    GameSceneController::Instance()->RestartGameUsingLife();
}

void GameLosePopUp::OnStarterPackPressed() {
    BuyDialog::BuyOnSheet(BillingManager::Ids::STARTER_PACK, "Lose popup Starter pack");
}

} // namespace zorbel
