/*
 * Runs the panel that precedes an endless run. OnEnable works out how many keys of the last run
 * are still to be flown, and Initialize then fills the whole panel from stored state. Ticks,
 * purchases and chests mostly go through Initialize again instead of patching single widgets. The
 * key bars start without the keys that are due, and each landing moves one key from due to shown,
 * so the two together match the store. Play passes the start of the run to the tab's ticket
 * flight, so `tab` must be set by then.
 */
#include "play/endless/NeverlandPreRollUI.h"

#include "foundation/device/QelLibSetting.h"
#include "foundation/ui/layout/QelUILib.h"
#include "foundation/ui/text/QelText.h"
#include "foundation/ui/tweens/TweenMe.h"
#include "foundation/ui/widgets/ProgressBar_Controller.h"
#include "gamedata/config/AppConfig.h"
#include "gamedata/inventory/BoostManager.h"
#include "gamedata/levels/GlobalData.h"
#include "gamedata/progress/LevelPlayerPrefs.h"
#include "localization/TextStrings.h"
#include "platform/animation/Skeleton.h"
#include "platform/input/Input.h"
#include "platform/storage/Prefs.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Layout.h"
#include "platform/ui/LayoutGroup.h"
#include "play/boosts/BoostButton.h"
#include "play/endless/NItemManager.h"
#include "play/endless/NRewardManager.h"
#include "play/endless/NeverlandButton.h"
#include "play/endless/NeverlandManager.h"
#include "presentation/effects/flights/MoveMeManipulated.h"
#include "services/ads/AdController.h"
#include "services/ads/AdvManager.h"
#include "services/ads/offers/FreePreLevelBoostButton.h"
#include "services/analytics/LocalAnalytics.h"
#include "settings/tester/QelTesterTool.h"

#include <algorithm>

namespace zorbel {

COMPONENT(NeverlandPreRollUI);

namespace {

constexpr float KEY_FLIGHT_DELAY = 0.5f;
constexpr int TEST_KEYS = 5;
constexpr float BOOST_ROW_HEIGHT = 440, TALL_BOOST_ROW_HEIGHT = 550;
constexpr float TALL_TOP_PADDING = -50, TALL_BOTTOM_PADDING = 45;

/// The last run's keys, as far as the store had room for them.
int KeysToFly(bool isSilver) {
    const auto endless = NeverlandManager::Instance();
    // The cap keeps a bar from starting below zero: with 7 keys collected but 4 stored, 4 fly and
    // the bar starts at 0 instead of -3.
    return std::min(isSilver ? endless->SilverKeyCollected : endless->GoldKeyCollected,
                    NItemManager::StoredKeys(isSilver));
}

} // namespace

void NeverlandPreRollUI::OnCreate() {
    configAdjustFactor = AppConfig::ConfigAdjustFactor();
    // A video may finish loading while the panel is open, so the ad button is checked again on
    // these events and not only in Initialize.
    AdController::OnRewardedVideoLoaded.Add(this, &NeverlandPreRollUI::CheckVisibility);
    AdController::OnRewardedVideoAdClosed.Add(this, &NeverlandPreRollUI::CheckVisibility);
}

void NeverlandPreRollUI::OnEnable() {
    QelUpdater::OnEnable();
    // Both counts must be set before Initialize, which subtracts them from the stored keys.
    silverKeysDue = KeysToFly(true);
    goldKeysDue = KeysToFly(false);
    Initialize();
    if (QelLibSetting::IsAmazon())
        leaderboardButton->SetActive(false);
}

void NeverlandPreRollUI::OnFrame() {
    // These keys are only for show: the store is not touched, and the next Initialize sets the bar
    // back to the real number.
    if (Input::KeyDown(Key::T) && QelTesterTool::HasInstance() && QelTesterTool::Instance()->IsDebugOnForTester())
        StartRoutine(MoveKeysToDestination(TEST_KEYS, true));
}

void NeverlandPreRollUI::QelUpdate() {
    if (IsNeverlandReady)
        return;
    // Initialize sets IsNeverlandReady, which ends the countdown and these checks.
    if (NeverlandManager::Instance()->IsAvailable())
        Initialize();
    else
        timerText->Set(NeverlandManager::Instance()->GetRemainingTimeString());
}

void NeverlandPreRollUI::Show() {
    if (Owner().IsActiveSelf())
        return;
    // Activating runs OnEnable, so the due keys are known before the delayed flight reads them.
    Owner().SetActive(true);
    tween->Show();
    // A flight still waiting from an earlier opening would send the same keys twice.
    keyFlightStart.Cancel();
    keyFlightStart = Tween::Delay(this, KEY_FLIGHT_DELAY, [this] { FlyCollectedKeys(); });
}

void NeverlandPreRollUI::Initialize() {
    // The price shown below depends on this index.
    ReadBuyIndex();
    bestScoreText->Set(std::to_string(LevelPlayerPrefs::GetScore(GlobalData::NEVERLAND_LEVEL_NUMBER)));

    // Set before CheckVisibility, which offers the video only while no ticket is held.
    IsNeverlandReady = NeverlandManager::Instance()->IsAvailable();
    playButton->SetActive(IsNeverlandReady);
    notifyMe->SetActive(!IsNeverlandReady);
    paidButton->SetActive(!IsNeverlandReady);
    priceText->Set(std::to_string(GetNeverlandPricePrice()));

    // With 12 keys stored and 5 still due the bar shows 7, then climbs to 12 as they land. Keys
    // that landed are no longer due, so a redraw in mid-flight keeps them.
    silverKeyCount = NItemManager::SilverKey - silverKeysDue;
    goldKeyCount = NItemManager::GoldKey - goldKeysDue;
    UpdateSilverKeyUI();
    UpdateGoldKeyUI();

    CheckVisibility();
    // Saves the tab from waiting for its own half-second tick to notice the ticket.
    if (IsNeverlandReady && tab)
        tab->Initialize();
    ShowFreeBoost();
    FitToScreen();
}

Action NeverlandPreRollUI::Refresher() {
    return [self = Ref(this)] {
        if (self)
            self->Initialize();
    };
}

void NeverlandPreRollUI::ShowFreeBoost() {
    if (freeBoostButton) {
        freeBoostButton->Show([self = Ref(this)](BoostType granted) {
            // The boosts are checked even if the panel is gone by then; only the marking needs it.
            BoostManager::Instance()->CheckForValidBoost(true);
            if (self)
                self->MarkBoost(granted);
        });
    }
    // Covers a boost granted before this call, whereas the callback above covers one granted
    // later.
    MarkBoost(BoostManager::Instance()->freePreLevelBooster);
}

void NeverlandPreRollUI::MarkBoost(BoostType boost) {
    for (const auto& button : boostButtons)
        if (button->myBoost == boost)
            button->MarkBoostActive();
}

void NeverlandPreRollUI::FitToScreen() {
    const bool tall = QelUILib::IsTallerPhone();
    boostRow->preferredHeight = tall ? TALL_BOOST_ROW_HEIGHT : BOOST_ROW_HEIGHT;
    // Other screens keep the padding of the template. The values are assigned, not added, so
    // repeated calls change nothing more.
    if (tall) {
        verticalLayout->padding.top = TALL_TOP_PADDING;
        verticalLayout->padding.bottom = TALL_BOTTOM_PADDING;
    }
}

// The ticket

void NeverlandPreRollUI::ReadBuyIndex() {
    buyIndex = Prefs::GetInt(BUY_INDEX_KEY, 0);
}

void NeverlandPreRollUI::BuyIndexChanged() {
    // The new index is stored at once, because Initialize reads it back from Prefs.
    Prefs::SetInt(BUY_INDEX_KEY, ++buyIndex);
}

int NeverlandPreRollUI::GetNeverlandPricePrice() const {
    const auto& prices = AppConfig::NeverlandLifeCost;
    // Purchases beyond the end of the list pay its last price: with four prices, index 6 is
    // clamped to 3. The list must hold at least one price.
    const int price = prices[std::clamp<int>(buyIndex, 0, prices.size() - 1)];
    // The cast drops the fraction, so 25 at a factor of 1.5 costs 37.
    return static_cast<int>(static_cast<float>(price) * configAdjustFactor);
}

bool NeverlandPreRollUI::CanShowRewardedVideo() {
    // A player whose purchases equal the limit exactly is still offered videos.
    return LocalAnalytics::Instance()->GetDollarsInAppPurchase() <= AppConfig::REW_VIDEO_MAX_PURCHASE_AMOUNT &&
           AdvManager::Instance()->HasRewardedVideo();
}

void NeverlandPreRollUI::CheckVisibility() {
    rewardedVideoButton->SetActive(!IsNeverlandReady && CanShowRewardedVideo());
}

void NeverlandPreRollUI::ButtonEvent_Play() {
    BoostManager::Instance()->CheckForValidBoost(true);
    // The run starts from the flight's callback, so the items stop taking touches before the
    // ticket sets off.
    itemGroup->blocksTouches = false;
    overlayBackground->SetActive(false);
    // Passing false leaves the refill timer running as it is. StartNeverland checks for the ticket
    // again before it spends it.
    tab->FlyTicketToDestination(ticketDestination, [] { NeverlandManager::Instance()->StartNeverland(false); });
}

void NeverlandPreRollUI::ButtonEvent_PayCoin() {
    NeverlandManager::Instance()->PurchaseTicketByGems(GetNeverlandPricePrice(), [this] {
        // The index goes up before the redraw, so the new price is the one drawn. This is the only
        // place that raises it; tickets from videos leave the price alone.
        BuyIndexChanged();
        Initialize();
    });
}

void NeverlandPreRollUI::ButtonEvent_WatchAd() {
    // The player may close the panel before the video's callback comes, hence Refresher and not a
    // plain `this`.
    NeverlandManager::Instance()->PurchaseTicketByAd(Refresher());
}

void NeverlandPreRollUI::ButtonEvent_Close() {
    Destroy(Owner());
}

// Keys and chests

void NeverlandPreRollUI::ButtonEvent_SilverChest() {
    // While keys are in the air the store already counts them but the bar does not, so the chest
    // stays shut until the last one lands.
    if (silverKeysDue > 0)
        return;
    NRewardManager::Instance()->OpenSilverChest();
    Initialize();
}

void NeverlandPreRollUI::ButtonEvent_GoldChest() {
    if (goldKeysDue > 0)
        return;
    // The callback holds the tab and a guarded refresh, so it can outlive the panel. A ticket
    // redraws the tab, and the panel's own tick notices it if none was held. Gems redraw nothing,
    // and other rewards refresh the panel.
    NRewardManager::Instance()->OpenGoldChest([tab = tab, refresh = Refresher()](GiftType reward) {
        if (reward == GiftType::NEVERLAND_TICKET && tab)
            tab->Initialize();
        else if (reward != GiftType::GEMS)
            refresh();
    });
    Initialize();
}

void NeverlandPreRollUI::UpdateSilverKeyUI() {
    UpdateKeyUI(silver, silverKeyCount, NItemManager::ChestCost(true));
}

void NeverlandPreRollUI::UpdateGoldKeyUI() {
    UpdateKeyUI(gold, goldKeyCount, NItemManager::ChestCost(false));
}

void NeverlandPreRollUI::UpdateKeyUI(const KeyBar& bar, int current, int maximum) const {
    // With 7 keys towards a chest of 10 the bar is set to 0.7 and labelled "7/10". From 10 keys
    // on, the label invites opening, the background turns golden and the chest plays its idle
    // animation.
    const bool full = current >= maximum;
    bar.progress->SetCurValue(static_cast<float>(current) / static_cast<float>(maximum));
    bar.label->Set(full ? TextStrings::Get(TextId::ID_OPEN) : fmt::format("{}/{}", current, maximum));
    bar.background->sprite = full ? goldenChestBg : normalChestBg;
    bar.chest->Initialize(true);
    if (full)
        bar.chest->SetAnimation("Idle", true);
    else
        bar.chest->ClearAnimation();
}

void NeverlandPreRollUI::FlyCollectedKeys() {
    StartRoutine(MoveKeysToDestination(silverKeysDue, true));
    StartRoutine(MoveKeysToDestination(goldKeysDue, false));
    const auto endless = NeverlandManager::Instance();
    // Each routine has its own copy of its count, so clearing these does not cut the flights
    // short. It keeps the next panel from flying the same keys again.
    endless->SilverKeyCollected = endless->GoldKeyCollected = 0;
}

Routine NeverlandPreRollUI::MoveKeysToDestination(int count, bool isSilver) {
    const KeyBar& bar = isSilver ? silver : gold;
    // Keys set off 0.25 seconds apart and travel for 0.8, so about three are in the air at once.
    for (int sent = 0; sent < count; ++sent) {
        const auto key = Instantiate(bar.keyTemplate, keyStart->Position(), NoRotation(), movingObjectParent);
        key->Owner().SetActive(true);
        key->destroyOnReach = true;
        key->travelTime = KEY_TRAVEL_TIME;
        key->delay = KEY_MOVE_DELAY;
        key->destination = bar.keyDestination;
        key->Show([self = Ref(this), isSilver] {
            // A key that lands on a disabled panel is not counted; the next OnEnable works out the
            // bars from the store.
            if (self && self->IsActiveAndEnabled())
                self->KeyArrived(isSilver);
        });
        co_await Seconds(DELAY_IN_BETWEEN_SPAWN);
    }
}

void NeverlandPreRollUI::KeyArrived(bool isSilver) {
    int& due = isSilver ? silverKeysDue : goldKeysDue;
    // Test keys were never due, so the floor keeps them from pushing the count below zero.
    due = std::max(due - 1, 0);
    ++(isSilver ? silverKeyCount : goldKeyCount);
    if (isSilver)
        UpdateSilverKeyUI();
    else
        UpdateGoldKeyUI();
}

} // namespace zorbel
