// The pop-ups that the map opens for the player's level and for the events: at most one a visit, the first whose rule
// holds.

#include "accounts/gameservices/LoginManager.h"
#include "accounts/rating/RateDialog.h"
#include "events/EventTable.h"
#include "events/PackType.h"
#include "events/SeasonalPackManager.h"
#include "events/crownrush/CrownRushManager.h"
#include "events/liveops/FeedFrenzyInfoPopUp.h"
#include "events/liveops/LiveOpsManager.h"
#include "events/thief/CatchTheThiefController.h"
#include "foundation/QelLog.h"
#include "foundation/device/QelReachability.h"
#include "foundation/time/UnbiasedTime.h"
#include "foundation/ui/buttons/QelButtonInteractable.h"
#include "foundation/ui/dialogs/QelDialogUI.h"
#include "foundation/utility/QelExtensions.h"
#include "gamedata/Extensions.h"
#include "gamedata/config/AppConfig.h"
#include "gamedata/config/QelFireConfig.h"
#include "gamedata/levels/GlobalData.h"
#include "gamedata/progress/UnlockManager.h"
#include "localization/TextStrings.h"
#include "platform/core/Random.h"
#include "platform/storage/Prefs.h"
#include "play/endless/NeverlandButton.h"
#include "play/endless/NeverlandManager.h"
#include "rewards/GiftManager.h"
#include "rewards/GiftUI.h"
#include "rewards/daily/DailyLoginManager.h"
#include "rewards/daily/DailyRewardManager.h"
#include "rewards/daily/DeadUserConstants.h"
#include "services/analytics/QelGoogleAnalytics.h"
#include "services/notifications/LocalNotifications.h"
#include "settings/help/TutorialOverlay.h"
#include "shell/SpriteLoader.h"
#include "shell/assets/PopUpAssetLoader.h"
#include "shell/dialogs/QelDialog.h"
#include "shell/map/LevelSelectController.h"
#include "shell/map/MapUI.h"
#include "shell/map/buttons/UnlockUI.h"
#include "shell/map/popups/ShowAdPopup.h"
#include "shell/map/worlds/ComingSoonButton.h"
#include "store/billing/BillingManager.h"
#include "store/piggy/GoldPiggyBankManager.h"
#include "store/screens/BuyDialog.h"
#include "story/lovetale/LoveTaleHandler.h"
#include "story/pass/ZidivuvIrirManager.h"
#include "story/wager/WagerEventBtn.h"
#include "story/wager/WagerEventManager.h"
#include "village/duel/StarDuelController.h"
#include "village/tourney/NewTourneyManager.h"
#include "village/tourney/TourneyPopUpManager.h"

#include <algorithm>

namespace zorbel {

namespace {

using Map = LevelSelectController;

constexpr int FEWEST_GIFT_HOURS = 2, MOST_GIFT_HOURS = 5;
constexpr int LEVEL_OF_RETURNING_PLAYER_GIFT = 10;
constexpr int MOST_RETURNING_PLAYER_GIFTS = 3;
constexpr int LAST_LEVEL_BEFORE_COMING_SOON = 49'999;

/// The pre-level pop-up must not open by itself over what a rule opened.
bool NoPlayDialog() {
    // The fixed true lets a rule end in one statement that both holds the dialog back and reports
    // that the rule was used.
    Map::NeedShowPlayDialog = false;
    return true;
}

void ShowMapPanel(MapUI::Screen screen) {
    if (MapUI::HasInstance())
        MapUI::Instance()->ShowPanel(screen);
}

/// A timed event's rule, as its descriptor gives it.
template <class Event>
bool EventRule(Event event) {
    // The event must have a row in EventTable, because the result of Find is dereferenced at once.
    const EventDescriptor& rule = *EventTable::Find(event);
    // The rule is asked first, so the pre-level dialog is held back only when the rule has held
    // and its descriptor asks for it. NoPlayDialog answers true and so does not alter the result.
    return rule.popupRule() && (!rule.ruleHoldsPlayDialog || NoPlayDialog());
}

bool IsNewHighestLevel() {
    return Map::NewUnlockedLevel == UnlockManager::MaxLevelUnlocked();
}

} // namespace

// A rule tests its condition and opens its pop-up in the same call, so the stop at the first true
// of the || chain is what keeps the visit to one pop-up. A rule that answers false must therefore
// have opened nothing. The answer decides in ShowOwnPopups whether a sale or a pack may still be
// offered.
bool ShowAdPopup::ShowLevelSpecificPopups() {
    // The order is the order of importance: the first rule that holds opens its pop-up, and the others wait for a
    // later visit. A timed event's row runs the rule of its descriptor (`EventRule`).
    return GiveImmediateNotificationGift() || ShowDailyLogin() || ShowTourneyReward() || ShowFeedingFrenzyChest() ||
           ShowFullFreePiggyBank() || ShowPiggyBankFinalOffer() || ShowPiggyBankDeal() || RunGateUnlock() ||
           ShowThief() || ShowLoveTale() || ShowHappyHour() || ShowFreeBooster() || StartWager() || AskForRating() ||
           ShowCrownRush() || FinishPass() || StartPass() || FinishStarDuel() || StartStarDuel() ||
           WelcomeToTourney() || GiveReturningPlayerGift() || StartCoinBonanza() || IntroduceNeverland() ||
           OfferWelcomePack() || ShowBuildOClock() || PresentNewUnlock() || ShowAllLevelsCompleted() ||
           WaitForThiefReward() || GiveDailyReward();
}

bool ShowAdPopup::GiveImmediateNotificationGift() {
    if (!AppConfig::ImmediateNotifOpen)
        return false;
    const int hours = Random::Range(FEWEST_GIFT_HOURS, MOST_GIFT_HOURS + 1);
    const auto dialog = QelDialog::Instance()->Show({
        .text = TextStrings::GetFmt(TextId::ID_INFINITE_LIFE_NOTIF_DESC, hours),
        .title = TextStrings::Get(TextId::ID_FREE_GIFT),
        .buttonsText = {TextStrings::Get(TextId::ID_ACCEPT)},
        .showClose = false,
        .icon = SpriteLoader::Instance()->itemSprites.life,
    });
    // The quantity is in minutes: 3 hours become 180.
    const GiftReward lives(GiftType::INFINITE_LIFE, hours * 60, ReasonLabel::ImmediateNotificationGift);
    // Stored as it is offered, since it is marked as redeemed below: a kill before the dialog closes pays it on the
    // next visit. Its flight strikes it off.
    if (GiftUI::HasInstance())
        GiftUI::Instance()->AddGiftToPending(lives);
    // Paid on close whatever was pressed, as the text handed to the callback is ignored. With no
    // dialog there is no close to wait for, so the gift is paid at once.
    if (dialog)
        dialog->SubscribeClosed(this, [lives](const std::string&) { GiftManager::Instance()->GiveGift(lives); });
    else
        GiftManager::Instance()->GiveGift(lives);
    LocalNotifications::Instance()->SetImmediateNotificationRedeemed(true);
    // Lowered so that the rule does not hold again on the next visit and give a second gift.
    AppConfig::ImmediateNotifOpen = false;
    QelLog::Info("Gift Rewarded");
    return true;
}

bool ShowAdPopup::ShowDailyLogin() {
    if (!dailyLoginManager || !dailyLoginManager->IsRewardReady())
        return false;
    dailyLoginManager->Show();
    return true;
}

bool ShowAdPopup::ShowTourneyReward() {
    const auto tourney = NewTourneyManager::Instance();
    if (!tourney->IsTourneyEnable() || !tourney->CanShowRewardPopup)
        return false;
    // The panel is switched before the reward opens. If the pop-up manager is absent, the panel
    // alone counts as this visit's pop-up.
    ShowMapPanel(MapUI::Screen::TOURNEY);
    if (TourneyPopUpManager::HasInstance())
        TourneyPopUpManager::Instance()->ShowRewardPopUp();
    return NoPlayDialog();
}

bool ShowAdPopup::ShowFeedingFrenzyChest() {
    if (!LiveOpsManager::Instance()->IsFrenzyChestAvailable())
        return false;
    if (const auto popup = QelExtensions::OpenUnder(PopUpAssetLoader::GetFeedFrenzyInfoPopup(), CrownrushInfoParent))
        popup->GetComponent<FeedFrenzyInfoPopUp>()->Show();
    return true;
}

bool ShowAdPopup::ShowFullFreePiggyBank() {
    const auto piggy = GoldPiggyBankManager::Instance();
    if (!GoldPiggyBankManager::IsUnlocked() || !piggy->IsFreePiggyBank() || !piggy->IsPiggyBankFull() ||
        piggy->IsHighlightedForFull())
        return false;
    // The pointer uses the place remembered at the start of the visit, not the button's present
    // one.
    if (TutorialOverlay::Instance && goldPiggyBankBtn)
        TutorialOverlay::Instance->Show(tempPiggyBtnPos, goldPiggyBankBtn->GetComponent<QelButtonInteractable>(),
                                        /*large=*/false, /*fullScreenButton=*/false, /*autoFire=*/true,
                                        /*handUp=*/false);
    NoPlayDialog();
    // Keeps the map from being scrolled away under the tutorial.
    Map::Instance()->EnableMapScrolling(false);
    piggy->ShowTutorial();
    return true;
}

bool ShowAdPopup::ShowPiggyBankFinalOffer() {
    const auto piggy = GoldPiggyBankManager::Instance();
    if (!piggy->CanShowPiggyUI() || !piggy->IsPiggyBankFull() || !piggy->IsExpired() || piggy->IsFinalOfferSaw())
        return false;
    piggy->ShowPiggyBankUI(CrownrushInfoParent);
    return NoPlayDialog();
}

bool ShowAdPopup::ShowPiggyBankDeal() {
    const auto piggy = GoldPiggyBankManager::Instance();
    // ShowFullFreePiggyBank needs a free bank and this rule one that is not free, so the two do
    // not compete for the same state.
    if (!GoldPiggyBankManager::IsUnlocked() || piggy->IsFreePiggyBank() || !piggy->CanShowSpecialDeal())
        return false;
    piggy->ShowPiggyBankDealUI(CrownrushInfoParent);
    return NoPlayDialog();
}

// With a WORLD_SIZE of 20, a highest level of 41 gives 40 % 20 = 0 and may play a gate, while 42
// gives 1 and does not. The level is tested before CallUnlockingFunction because that call takes
// the kept opening away. A highest level of 1 also gives 0, and then the answer rests on whether
// an opening was kept.
bool ShowAdPopup::RunGateUnlock() {
    // The level before the highest closed a world: its gate may have an opening to play.
    return (UnlockManager::MaxLevelUnlocked() - 1) % UnlockManager::WORLD_SIZE == 0 && CallUnlockingFunction();
}

bool ShowAdPopup::ShowThief() {
    return EventRule(EventScheduler::GameEvents::CatchTheThief);
}

bool ShowAdPopup::ShowLoveTale() {
    // InitializeLoveTales stands last because it does the work as well as answering; it must not
    // run while the map's UI is inactive.
    return LoveTaleHandler::HasInstance() && MapUI::HasInstance() && MapUI::Instance()->IsMapUIActive() &&
           LoveTaleHandler::Instance()->InitializeLoveTales();
}

bool ShowAdPopup::ShowHappyHour() {
    return EventRule(ShortEventSchedular::ShortEvents::HappyHour);
}

bool ShowAdPopup::ShowFreeBooster() {
    return EventRule(ShortEventSchedular::ShortEvents::FreeBooster);
}

bool ShowAdPopup::StartWager() {
    const auto wager = WagerEventManager::Instance();
    if (!wager->CanStartEvent())
        return false;
    wager->ShowEventStartPopUp();
    if (wagerEventBtn)
        wagerEventBtn->ShowBtn();
    return true;
}

bool ShowAdPopup::AskForRating() {
    // Uses the current GlobalData::Level, not the highest one. A level in RATE_LEVELS asks only
    // players who have never rated, while ShouldPrompt is enough by itself; both ways need a
    // connection.
    const bool ratingLevel = std::ranges::count(UnlockManager::RATE_LEVELS, GlobalData::Level) > 0;
    if (!QelReachability::Instance()->IsReachable() ||
        !(RateDialog::ShouldPrompt() || (!RateDialog::RatedAnyVersion() && ratingLevel)))
        return false;
    RateDialog::Prompt();
    return true;
}

bool ShowAdPopup::ShowCrownRush() {
    const auto crownRush = CrownRushManager::Instance();
    if (!crownRush->IsUnlocked() || !crownRush->CanShowCrownRushInfo())
        return false;
    ShowCrownRushPopUp();
    crownRush->PopUpShownForStreakChange();
    return true;
}

bool ShowAdPopup::FinishPass() {
    const auto pass = ZidivuvIrirManager::Instance();
    // Tried before StartPass, so when both rules hold, the old pass is closed on this visit and
    // the new one starts on a later visit.
    if (!pass->CanShowEventEndPopUp())
        return false;
    pass->FinishEvent(CatchTheThiefPopUpParent);
    return true;
}

bool ShowAdPopup::StartPass() {
    const auto pass = ZidivuvIrirManager::Instance();
    if (!pass->CanShowEventStartPopUp())
        return false;
    pass->StartEvent(CatchTheThiefPopUpParent);
    return true;
}

bool ShowAdPopup::FinishStarDuel() {
    const auto duel = StarDuelController::Instance();
    if (!duel->CanShowEventEndPopUp)
        return false;
    duel->ShowEventEndPopUp();
    return true;
}

bool ShowAdPopup::StartStarDuel() {
    const auto duel = StarDuelController::Instance();
    if (!duel->CanShowEventStartPopUp())
        return false;
    duel->ShowEventInfoPopUp();
    return true;
}

bool ShowAdPopup::WelcomeToTourney() {
    const auto tourney = NewTourneyManager::Instance();
    if (!tourney->IsTourneyEnable() || tourney->GetIsTourneyUnlocked() ||
        UnlockManager::MaxLevelUnlocked() < UnlockManager::TourneyUnlockLevel)
        return false;
    tourney->SetIsTourneyUnlocked();
    ShowMapPanel(MapUI::Screen::TOURNEY);
    if (TourneyPopUpManager::HasInstance())
        TourneyPopUpManager::Instance()->ShowWelcomePopUp();
    return NoPlayDialog();
}

bool ShowAdPopup::GiveReturningPlayerGift() {
    const int given = LoginManager::NumberOfDeadUserGiftsGiven();
    // The gift needs a highest level of 11 or more. Counts of 0, 1 and 2 pass and 3 stops, so a
    // player is offered three at most.
    if (!LoginManager::IsDeadUser() || UnlockManager::MaxLevelUnlocked() <= LEVEL_OF_RETURNING_PLAYER_GIFT ||
        given >= MOST_RETURNING_PLAYER_GIFTS)
        return false;
    const auto dialog = QelDialog::Instance()->Show({
        .text = TextStrings::Get(TextId::ID_CHURN_GIFT_MESSAGE),
        .title = TextStrings::Get(TextId::ID_CHURN_GIFT_TITLE),
        .buttonsText = {TextStrings::Get(TextId::ID_COLLECT)},
        .showClose = false,
        .icon = SpriteLoader::Instance()->others.adminGift,
    });
    if (dialog)
        dialog->SubscribeClosed(this, [this](const std::string& pressed) {
            // The callback is given the text of the pressed button, so the comparison must use the
            // same localized string as the button above.
            if (pressed == TextStrings::Get(TextId::ID_COLLECT))
                PayReturningPlayerGift();
        });
    // Counted as it is offered, not as it is paid, so closing the map without collecting still
    // uses up one of the three.
    LoginManager::SetNumberOfDeadUserGiftsGiven(given + 1);
    return NoPlayDialog();
}

void ShowAdPopup::PayReturningPlayerGift() {
    // Read before the last line of this method moves the activity time to now; the days away
    // choose the gifts and are sent to analytics.
    const int days = LoginManager::GetInactiveDays();
    const auto gifts = DeadUserConstants::GetDeadUserGifts(days);
    GiftManager::Instance()->GiveGifts(gifts);
    if (!gifts.empty()) {
        std::string label = "Reward::";
        // Two gifts give "Reward::gift type:A,quantity:1; gift type:B,quantity:2". The first is
        // told apart by its address, so the loop must go by reference; a copy would not match, and
        // the first entry too would begin with the separator.
        for (const auto& gift : gifts)
            label +=
                fmt::format("{}{}{}{}", &gift == &gifts.front() ? "gift type:" : "; gift type:", EnumName(gift.type),
                            ",quantity:", gift.quantity);
        QelGoogleAnalytics::Instance()->SendEventHit("DeadUserGift", fmt::format("Inactive Days:{}", days), label);
    }
    LoginManager::SetLastPlayerActivityTime(UnbiasedTime::UtcNow());
}

bool ShowAdPopup::StartCoinBonanza() {
    return EventRule(EventScheduler::GameEvents::CoinBonanza);
}

bool ShowAdPopup::IntroduceNeverland() {
    const int level = UnlockManager::NEVERLAND_LEVEL;
    // Both levels must equal NEVERLAND_LEVEL, so neither replaying an older level nor having
    // climbed past it brings the introduction up.
    if (!QelFireConfig::ENABLE_NEVERLAND() || Prefs::HasKey(NeverlandManager::PP_NEVERLAND_UPDATE) ||
        Map::NewUnlockedLevel != level || UnlockManager::MaxLevelUnlocked() != level || Map::NewLevelRewardRecieved)
        return false;
    const Ref<NeverlandButton> tab = MapUI::HasInstance() ? MapUI::Instance()->neverlandBtn : nullptr;
    // Without the endless tab to point at, the introduction must still be closable.
    const auto dialog = QelDialog::Instance()->Show({
        .text = TextStrings::Get(TextId::ID_NEVERLAND_UNLOCK),
        .title = TextStrings::Get(TextId::ID_NEVERLAND_TITLE),
        .showClose = !tab,
        .icon = SpriteLoader::Instance()->others.neverlandTicketIcon,
        .showSnowFlake = false,
    });
    // The overlay button is the way on from a dialog that has no close button, which is why
    // showClose above is the opposite of having a tab.
    if (dialog && tab)
        dialog->ShowOverlayButton(tab->Owner(), [] { ShowMapPanel(MapUI::Screen::NEVERLAND); });
    Map::NewLevelRewardRecieved = true;
    return NoPlayDialog();
}

bool ShowAdPopup::OfferWelcomePack() {
    const int level = Map::NewUnlockedLevel;
    const bool packLevel =
        level == UnlockManager::WELCOME_PACK_LEVEL() || level == UnlockManager::WELCOME_PACK_LEVEL_SECOND;
    // The test for a new highest level keeps the offer from returning when an earlier level is
    // replayed: a NewUnlockedLevel below the highest fails it.
    if (!packLevel || !IsNewHighestLevel() || SeasonalPackManager::Instance()->IsPackPurchased(PackType::WELCOME))
        return false;
    BuyDialog::BuyItem(BillingManager::Ids::WELCOME_PACK, {}, {}, false, "MapAdPopup");
    return true;
}

bool ShowAdPopup::ShowBuildOClock() {
    return EventRule(EventScheduler::GameEvents::BuildORama);
}

bool ShowAdPopup::PresentNewUnlock() {
    if (Map::NewUnlockedLevel < 1 || !UnlockUI::HasInstance())
        return false;
    const int level = Map::NewUnlockedLevel;
    const auto view = UnlockUI::Instance();
    constexpr QelPivot pivot = QelPivot::Middle;
    // The kinds are tried as animal, boost, character theme and dragon theme, and the first
    // specific one is shown. If a level unlocks both an animal and a boost, the boost gets no
    // presentation in this call. A later lookup runs only if the ones before it found nothing.
    if (const auto animal = UnlockManager::ToUnlockAnimal(level, true); Extensions::IsSpecific(animal))
        view->UnlockAnimal(animal, pivot, false);
    else if (const auto boost = UnlockManager::ToUnlockBoost(level, true); Extensions::IsSpecific(boost))
        view->UnlockBoost(boost, pivot, false);
    else if (const auto character = UnlockManager::ToUnlockCharacterTheme(level, true);
             Extensions::IsSpecific(character))
        view->UnlockCharacterTheme(character, pivot, false);
    else if (const auto dragon = UnlockManager::ToUnlockDragonTheme(level, true); Extensions::IsSpecific(dragon))
        view->UnlockDragonTheme(dragon, pivot, false);
    else
        return false;
    return true;
}

bool ShowAdPopup::ShowAllLevelsCompleted() {
    // A highest level of 49,999 still fails; 50,000 is the first that passes. The flag then limits
    // the dialog to once until something raises it again.
    if (UnlockManager::MaxLevelUnlocked() <= LAST_LEVEL_BEFORE_COMING_SOON || !Map::NeedShowLevelsComplete)
        return false;
    ComingSoonButton::ShowComingSoonDialog();
    Map::NeedShowLevelsComplete = false;
    return true;
}

bool ShowAdPopup::WaitForThiefReward() {
    const auto thief = CatchTheThiefController::Instance();
    // Opens nothing itself. While the thief's reward is ready and not given, answering true keeps
    // the daily reward and the offers of ShowPopup from getting in its way.
    return thief->IsRewardReady() && !thief->IsRewardGiven();
}

bool ShowAdPopup::GiveDailyReward() {
    // Last in the chain, so a daily reward is given on a visit where no other rule held.
    if (!DailyRewardManager::HasInstance() || !DailyRewardManager::Instance()->IsAnyRewardAvailable())
        return false;
    DailyRewardManager::Instance()->GiveReward();
    return true;
}

} // namespace zorbel
