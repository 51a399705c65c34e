// `offer` opens a sale as the game opens it, filled with its prices and goods: the welcome pack through the buy dialog,
// which shows it in the pack of the session's theme from the level that themes it, and the piggy bank's deal as the
// map's sequence shows it. A bare template's prices are for the game to fill, so `open` shows them empty.
#include "driver/Driver.h"
#include "shell/map/popups/ShowAdPopup.h"
#include "store/billing/BillingManager.h"
#include "store/piggy/GoldPiggyBankManager.h"
#include "store/screens/BuyDialog.h"

namespace zorbel::driver {
namespace {

void Offer(Driver& driver, Command::Arguments words) {
    const std::string& sale = words[0].text;
    if (sale == "welcome-pack") {
        BuyDialog::BuyItem(BillingManager::Ids::WELCOME_PACK, {}, {}, false, "Driver");
    } else if (sale == "piggy-deal") {
        if (!ShowAdPopup::HasInstance() || !GoldPiggyBankManager::HasInstance())
            throw CommandFailed("the piggy bank's deal is offered on the map");
        GoldPiggyBankManager::Instance()->ShowPiggyBankDealUI(ShowAdPopup::Instance()->CrownrushInfoParent);
    } else {
        throw CommandFailed("expected welcome-pack or piggy-deal");
    }
    driver.RunFrames();
}

const Command OFFER("offer welcome-pack|piggy-deal", 1, 1, Offer);

} // namespace
} // namespace zorbel::driver
