#pragma once

#include "events/PackType.h"
#include "foundation/ui/dialogs/QelDialogView.h"
#include "gamedata/inventory/Currency.h"

#include <vector>

namespace zorbel {

class CountdownTimer;
class PackSaleFooter;
class PackThemeItem;
class PackThemeUIController;
class QelButtonInteractable;
class QelDialogButton;
class QelText;
class Skeleton;

/// The dialog that sells a pack, dressed for the pack's theme: its lives, boosts and daily coins, now and then an old
/// price struck through with a short countdown, and a close button that waits a few seconds the first time a theme's
/// pack is shown. It reports the pressed button's text; the buy dialog buys only on the price.
class QelPackDialogUI : public QelDialogView {
public:
    static constexpr const char* PP_KEY_SHOWN_AFTER_WELCOME = "QelPackDialogUI.ShownAfterWelcome";
    /// The chance in percent of an old price and a countdown.
    static constexpr float OLD_PRICE_CHANCE = 80;

    MaybeRef<QelText> counterText;
    Ref<QelButtonInteractable> closeBtn;
    /// Its dial and number; the lock itself counts real seconds, so that it also runs over a stopped level.
    MaybeRef<CountdownTimer> cancelButtonTimer;
    MaybeRef<SceneObject> RemoveAdsBanner;
    /// Seconds of the close lock.
    int Counter = 3;
    MaybeRef<QelText> titleTxt, oldPriceTxt;
    Ref<QelText> oldHeartCount, incHeartCount, bombCount, rainbowCount, infiniteLifeHours;
    Ref<QelText> oldPriceText;
    MaybeRef<QelText> dailyFreeCoins;
    MaybeRef<SceneObject> dailyCoinGO;
    Ref<QelDialogButton> buyButton;
    std::vector<Ref<PackThemeItem>> themedItems;
    std::vector<Ref<PackThemeUIController>> themeUIController;
    Ref<PackSaleFooter> saleFooter;
    std::vector<Ref<Skeleton>> penguinsSkeleton;
    std::vector<Ref<SceneObject>> welcomePackObj, otherPackObj;
    MaybeRef<QelText> fireballCount, snakeCount;
    std::vector<Ref<SceneObject>> dressPurchasedObj, dressNotPurchasedObj;
    FIELDS(counterText, closeBtn, cancelButtonTimer, RemoveAdsBanner, Counter, titleTxt, oldPriceTxt, oldHeartCount,
           incHeartCount, bombCount, rainbowCount, infiniteLifeHours, oldPriceText, dailyFreeCoins, dailyCoinGO,
           buyButton, themedItems, themeUIController, saleFooter, penguinsSkeleton, welcomePackObj, otherPackObj,
           fireballCount, snakeCount, dressPurchasedObj, dressNotPurchasedObj)

    PackType CurrentPackTheme = PackType::WELCOME;

    static bool IsShowAdsRequestShownAfterWelcomePack();

    /// The icon, title and text are not shown: the theme's items carry the pack's look.
    void InitializeBoost(PackType theme, const Sprite& icon, const std::string& title, const std::string& text,
                         const Currency& packReward, const std::string& buyText, QelPivot pivot);
    void SetTheme(PackType theme);
    void EnableCrossButton(bool active);
    /// May first ask for adverts, once, after the welcome pack.
    void ClosePressed();
    ACTIONS(ButtonClicked, ClosePressed)

private:
    void FillCounts(const Currency& reward);
    void ShowOldPrice(const std::string& buyText);
    void DressPenguins();
    void LockClose(PackType theme);
    Routine CountCloseLock();
    void FillDailyCoins(PackType theme);
    void ShowPackObjects(PackType theme, const Currency& reward);
};

} // namespace zorbel
