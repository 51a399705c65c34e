/*
 * Dresses and runs the dialog that sells a themed pack. InitializeBoost does the whole set-up in
 * one pass: it fills the counts, draws whether an old price appears, applies the theme, locks the
 * close button for a pack not seen before and switches the objects that depend on the theme or the
 * dress. The tween is started from ShowOldPrice, on either outcome of the draw. SetTheme keeps the
 * theme in CurrentPackTheme, which ClosePressed reads to decide whether to ask for adverts before
 * it reports the empty text.
 */
#include "store/packs/QelPackDialogUI.h"

#include "events/SeasonalPackManager.h"
#include "foundation/storage/QelPlayerPrefs.h"
#include "foundation/time/UnbiasedTime.h"
#include "foundation/ui/buttons/QelButtonInteractable.h"
#include "foundation/ui/dialogs/QelDialogButton.h"
#include "foundation/ui/text/QelText.h"
#include "foundation/ui/tweens/PlaneTweener.h"
#include "foundation/ui/widgets/CountdownTimer.h"
#include "foundation/utility/QelExtensions.h"
#include "foundation/utility/QelRandom.h"
#include "foundation/utility/QelStringLib.h"
#include "gamedata/config/AppConfig.h"
#include "gamedata/inventory/ItemManager.h"
#include "gamedata/progress/UnlockManager.h"
#include "localization/TextStrings.h"
#include "platform/animation/Skeleton.h"
#include "platform/assets/Resources.h"
#include "platform/core/Format.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/Image.h"
#include "shell/assets/QelAssetBundleManager.h"
#include "shell/map/popups/ShowAdPopup.h"
#include "store/packs/PackTheme.h"
#include "store/packs/WelcomePackManager.h"

namespace zorbel {

COMPONENT(QelPackDialogUI);

namespace {

// The comparison with it is strict, so the daily coins appear from a highest level of 26.
constexpr int DAILY_COINS_LEVEL = 25;
constexpr int OTHER_PACKS_DAYS = 30, OTHER_PACKS_COINS = 100;
constexpr double MINUTES_BEFORE_ADS_REQUEST = 30;

std::string Times(int count) {
    return "x" + QelStringLib::getNumberString(count, true);
}

} // namespace

bool QelPackDialogUI::IsShowAdsRequestShownAfterWelcomePack() {
    return QelPlayerPrefs::GetBool(PP_KEY_SHOWN_AFTER_WELCOME, false);
}

void QelPackDialogUI::InitializeBoost(PackType theme, const Sprite& /*icon*/, const std::string& /*title*/,
                                      const std::string& /*text*/, const Currency& packReward,
                                      const std::string& buyText, QelPivot pivot) {
    Owner().SetActive(true);
    buyButton->Set(buyText, ResultTaker());
    FillCounts(packReward);
    // Both are hidden before the draw, so a dialog without an old price shows nothing left from
    // its template. ShowOldPrice brings the price text back when it has one.
    oldPriceText->Owner().SetActive(false);
    saleFooter->Owner().SetActive(false);
    // With no pivot asked for, the dialog keeps the one it has.
    if (pivot != QelPivot::None)
        Owner().EnsureRect().SetPivot(QelExtensions::ToVector2(pivot));
    ShowOldPrice(buyText);
    SetTheme(theme);
    DressPenguins();
    // This must come before the pack is marked as seen below. The other way round, LockClose would
    // find the pack seen at its first showing and leave the close button open.
    LockClose(theme);
    if (dailyCoinGO)
        dailyCoinGO->SetActive(UnlockManager::MaxLevelUnlocked() > DAILY_COINS_LEVEL && theme != PackType::CHRISTMAS);
    FillDailyCoins(theme);
    SeasonalPackManager::Instance()->SetPackSeen(theme);
    ShowPackObjects(theme, packReward);
}

void QelPackDialogUI::FillCounts(const Currency& reward) {
    oldHeartCount->Set(QelStringLib::getNumberString(ItemManager::CapOfLife(), true));
    incHeartCount->Set("+" + QelStringLib::getNumberString(reward.Hearts, true));
    infiniteLifeHours->Set(QelStringLib::GetHoursString(reward.InfiniteLifeHours));
    bombCount->Set(Times(reward.Bomb));
    rainbowCount->Set(Times(reward.Colorful));
}

void QelPackDialogUI::ShowOldPrice(const std::string& buyText) {
    // Without an old price the dialog comes in plain: no countdown is started and the advert
    // banner is left as it is.
    if (!QelRandom::getRandomWeightageBool(OLD_PRICE_CHANCE)) {
        tweener->Show();
        return;
    }
    // The 2 stands twice in the list, so doubling holds two of the three places in the draw and
    // tripling one.
    const float factor = QelRandom::pickRandom(2.0f, 2.0f, 3.0f);
    const auto oldPrice = QelStringLib::GetNewPrice(buyText, factor);
    oldPriceText->Set(oldPrice);
    // A result equal to the buy text means that no higher price came out, and the same words
    // struck through would say nothing. The countdown below starts even then.
    oldPriceText->Owner().SetActive(oldPrice != buyText);
    // The countdown starts once the dialog stands, and the banner makes room for it.
    const Ref<PackSaleFooter> footer = saleFooter;
    // The callback runs after this method has returned, so it holds its own reference to the
    // footer and tests it in case the dialog has gone by then.
    tweener->Show([footer] {
        if (footer)
            footer->StartCounter();
    });
    if (RemoveAdsBanner)
        RemoveAdsBanner->SetActive(false);
}

void QelPackDialogUI::DressPenguins() {
    if (penguinsSkeleton.empty())
        return;
    // The skeleton comes from an asset bundle. When it is not there, each penguin keeps the data
    // it has and still plays Idle if it knows it.
    const auto data = QelAssetBundleManager::Instance()->Get<SkeletonData>(
        "Penguin_Green_SkeletonData", QelAssetBundleManager::OLD_HUNGRY_BIRD_BUNDLE_NAME);
    for (const auto& penguin : penguinsSkeleton) {
        // The data is swapped before the search for Idle, so the question goes to the skeleton
        // that will play it.
        if (data)
            penguin->SetData(data);
        if (penguin->HasAnimation("Idle"))
            penguin->SetAnimation("Idle", true);
    }
}

void QelPackDialogUI::LockClose(PackType theme) {
    if (SeasonalPackManager::Instance()->IsPackSeen(theme)) {
        EnableCrossButton(true);
        return;
    }
    EnableCrossButton(false);
    // The timer's own counting is switched off, which leaves its dial to CountCloseLock alone.
    if (cancelButtonTimer)
        cancelButtonTimer->SetEnabled(false);
    StartRoutine(CountCloseLock());
}

// With a Counter of 3 the text reads 3, 2, 1 while the dial stands at 1, 2/3 and 1/3, and the
// button opens after three seconds. At zero or less the loop is skipped, so nothing is divided by
// zero and the button opens at once.
Routine QelPackDialogUI::CountCloseLock() {
    const Ref<Image> dial = cancelButtonTimer ? cancelButtonTimer->fillImage : Ref<Image>();
    for (int left = Counter; left > 0; --left) {
        if (counterText)
            counterText->Set(std::to_string(left));
        // The ring round the seconds empties as they run out.
        if (dial)
            dial->fillAmount = static_cast<float>(left) / static_cast<float>(Counter);
        co_await RealSeconds(1);
    }
    EnableCrossButton(true);
}

// The welcome pack takes its days and coins from the configuration, the other packs from the
// constants above: 30 days of 100 coins read as 3000 coins for 30 days.
void QelPackDialogUI::FillDailyCoins(PackType theme) {
    if (!dailyFreeCoins)
        return;
    const bool welcome = theme == PackType::WELCOME;
    const int days = welcome ? AppConfig::GetDaysForFreeCoinsForWelcomePackBuyers() : OTHER_PACKS_DAYS;
    const int coins = welcome ? AppConfig::GetFreeCoinsForWelcomePackBuyers() : OTHER_PACKS_COINS;
    dailyFreeCoins->Set(Format(TextStrings::GetForCount(TextId::ID_GET_COINS, days), days * coins, days));
}

void QelPackDialogUI::ShowPackObjects(PackType theme, const Currency& reward) {
    const bool welcome = theme == PackType::WELCOME;
    for (const auto& shown : welcomePackObj)
        shown->SetActive(welcome);
    for (const auto& shown : otherPackObj)
        shown->SetActive(!welcome);
    if (welcome) {
        if (fireballCount)
            fireballCount->Set(Times(reward.Fireball));
        if (snakeCount)
            snakeCount->Set(Times(reward.Snake));
        // The welcome pack has a manager of its own that keeps track of its showing, besides the
        // seasonal one told in InitializeBoost.
        WelcomePackManager::Instance()->SetPackSeen();
    }
    // This comes after the theme's lists, so for an object that is in both, the dress decides. The
    // objects for an owned dress are hidden here but not shown: when the dress is owned they keep
    // the state they had.
    const bool dressed = WelcomePackManager::DressPurchased();
    for (const auto& shown : dressNotPurchasedObj)
        shown->SetActive(!dressed);
    if (!dressed)
        for (const auto& shown : dressPurchasedObj)
            shown->SetActive(false);
}

void QelPackDialogUI::SetTheme(PackType theme) {
    // Kept for ClosePressed, which treats the welcome pack differently.
    CurrentPackTheme = theme;
    for (const auto& item : themedItems)
        if (item)
            item->SetTheme(theme);
    for (const auto& controller : themeUIController)
        if (controller)
            controller->SetTheme(theme);
}

void QelPackDialogUI::EnableCrossButton(bool active) {
    // The lock's face stands over the close button with its seconds, and goes with them.
    if (cancelButtonTimer)
        cancelButtonTimer->Owner().SetActive(!active);
    if (counterText)
        counterText->Owner().SetActive(!active);
    closeBtn->SetInteractable(active);
}

void QelPackDialogUI::ClosePressed() {
    // Adverts are asked for once, after the welcome pack, and when more than 30 minutes have
    // passed since the last request.
    const bool adsDue = !IsShowAdsRequestShownAfterWelcomePack() && CurrentPackTheme == PackType::WELCOME &&
                        UnlockManager::HasInstance() &&
                        (UnbiasedTime::UtcNow() - UnlockManager::Instance()->LastAdRequestTime).TotalMinutes() >
                            MINUTES_BEFORE_ADS_REQUEST;
    // The map's sequence asks for adverts only with its pop-up at hand.
    if (adsDue && ShowAdPopup::HasInstance() && Resources::LoadTemplate(ShowAdPopup::ADS_REQ_PATH)) {
        ShowAdPopup::Instance()->ShowAdsRequestPopup(ShowAdsRequestUI::Origin::WelcomePopup);
        // Saved after the request has been made, so a closing without the pop-up at hand leaves it
        // due for a later one.
        QelPlayerPrefs::SetBool(PP_KEY_SHOWN_AFTER_WELCOME, true);
    }
    // Runs whether or not adverts were asked for, so whoever waits on the dialog gets the empty
    // text as its answer.
    ButtonClicked("");
}

} // namespace zorbel
