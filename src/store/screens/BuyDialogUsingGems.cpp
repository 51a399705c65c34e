/*
 * Fills a confirm dialog with the caller's texts and price, then answers through Result: true once
 * the coins are taken, false when the player closes it.
 */
#include "store/screens/BuyDialogUsingGems.h"

#include "foundation/ui/tweens/TweenMe.h"
#include "foundation/utility/QelStringLib.h"
#include "gamedata/coinkit/CoinManager.h"
#include "platform/ui/Label.h"
#include "shell/PopupCanvas.h"

namespace zorbel {

COMPONENT(BuyDialogUsingGems);

void BuyDialogUsingGems::OnCreate() {
    myAnim = GetComponent<TweenMe>();
}

void BuyDialogUsingGems::Show(const std::string& bannerText, const std::string& headingText,
                              const std::string& descriptionText, int price) {
    banner->text = bannerText;
    heading->text = headingText;
    description->text = descriptionText;
    cost->text = QelStringLib::getNumberString(price, false);
    costValue = price;
    myAnim->Show();
}

void BuyDialogUsingGems::Purchased() {
    // Too few coins raise nothing and leave the dialog open, so the player can press again after
    // the coin shop.
    if (CoinManager::Instance()->Subtract(costValue))
        Result.Raise(true);
    else
        PopupCanvas::Instance()->Show(PopupCanvas::PopupType::DIAMOND_SHOP);
}

void BuyDialogUsingGems::Closed() {
    Result.Raise(false);
    // The object goes only once the closing tween reports back, through its own captured
    // reference.
    myAnim->Close([object = Ref(&Owner())] {
        object->SetActive(false);
        Destroy(object);
    });
}

} // namespace zorbel
