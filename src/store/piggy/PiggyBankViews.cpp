/*
 * Shows the state of PiggyBankManager in a button, a coin counter, a pop-up and a strip of new
 * coins. The button opens the pop-up from a template, and each Show method of the pop-up picks a
 * face through ShowFace and then fills its labels. The counter animates towards the manager's
 * coins and raises an event when done, which the pop-up uses to close after a reset. Purchases,
 * the end of the event's time and the counter all lead to ClosePopUp, which acts once for each
 * shown face.
 */
#include "store/piggy/PiggyBankViews.h"

#include "foundation/Constants.h"
#include "foundation/ui/text/QelText.h"
#include "foundation/ui/tweens/PlaneTweener.h"
#include "foundation/ui/tweens/TweenMe.h"
#include "foundation/ui/widgets/ProgressBar_Controller.h"
#include "foundation/utility/QelExtensions.h"
#include "localization/TextStrings.h"
#include "platform/assets/Resources.h"
#include "platform/tween/Tween.h"
#include "presentation/audio/BaseManager.h"
#include "shell/map/lessons/MapUI_FTUE.h"
#include "shell/map/popups/ShowAdPopup.h"
#include "store/billing/BillingManager.h"
#include "store/piggy/PiggyBankManager.h"
#include "store/screens/BuyDialog.h"

#include <algorithm>

namespace zorbel {

COMPONENT(PiggyBankButton);
COMPONENT(PiggyCoinCounter);
COMPONENT(PiggyBankUI);
COMPONENT(PiggyNewCoinsAnim);

namespace {

/// The cashback of a piggy below its least coins, and above.
constexpr int FIRST_CASHBACK = 20, LATER_CASHBACK = 10;
constexpr float COINS_PER_SECOND = 100, SHORTEST_COUNT = 1, LONGEST_COUNT = 3, FINISH_AFTER_COUNT = 0.5f;
constexpr double LAST_SECONDS = 1;
constexpr float COIN_SOUND_DELAY = 0.4f, NEW_COINS_SECONDS = 2.5f;

Ref<PiggyBankManager> Piggy() {
    return PiggyBankManager::Instance();
}

// Labels are optional in the layouts, so a missing one is skipped here and callers needn't check.
void Set(const MaybeRef<QelText>& label, const std::string& text) {
    if (label)
        label->Set(text);
}

void Play(const AudioClip& clip) {
    if (BaseManager::HasInstance())
        BaseManager::Instance()->CreatePlayAudioObject(clip);
}

std::string TimeLeft() {
    // The manager's time goes below zero after the end; the label stops at zero.
    return QelExtensions::ToQelString(std::max(Piggy()->GetTimeRemaining(), TimeSpan::Zero()));
}

// Gives null when the pop-up can't be opened, so callers check before they choose a face.
Ref<PiggyBankUI> OpenPopUp(Ref<SceneObject> parent) {
    const auto popup = QelExtensions::OpenUnder(Resources::LoadTemplate(PiggyBankButton::POPUP_TEMPLATE), parent);
    if (!popup)
        return nullptr;
    popup->SetActive(true);
    return popup->GetComponent<PiggyBankUI>();
}

} // namespace

// The button

void PiggyBankButton::OnCreate() {
    QelButtonInteractable::OnCreate();
    Hide();
    PiggyBankManager::OnPiggyEventStart.Remove(this, &PiggyBankButton::Hide);
    PiggyBankManager::OnPiggyEventStart.Add(this, &PiggyBankButton::Hide);
}

void PiggyBankButton::OnDestroy() {
    // The event is static and outlives the button, so a listener left behind would be called on a
    // destroyed object.
    PiggyBankManager::OnPiggyEventStart.Remove(this, &PiggyBankButton::Hide);
}

void PiggyBankButton::Hide() {
    Owner().SetActive(CanShowPiggyBtn());
}

void PiggyBankButton::OnClick() {
    // On the map, taps do nothing until the first-time lesson is finished.
    if (Constants::Levels::IsMap() && !MapUI_FTUE::IsFTUEFinished)
        return;
    QelButtonInteractable::OnClick();
    const auto view = OpenPopUp(ShowAdPopup::HasInstance() ? ShowAdPopup::Instance()->PopUpUIParent : nullptr);
    if (!view)
        return;
    if (Piggy()->IsPiggyPurchaseValid())
        view->ShowFullPopUp();
    else
        view->ShowInfoPopUp();
}

// The counter

float PiggyCoinCounter::CountSeconds(int from, int to) {
    // 250 coins take 2.5 seconds, 50 take the shortest 1 and 900 the longest 3. A count downwards
    // gives a negative quotient and so takes 1 second.
    return std::clamp(static_cast<float>(to - from) / COINS_PER_SECOND, SHORTEST_COUNT, LONGEST_COUNT);
}

void PiggyCoinCounter::OnCreate() {
    Show(Piggy()->GetCollectedCoins());
}

void PiggyCoinCounter::Show(int coins) {
    shown = coins;
    if (const auto label = GetComponent<QelText>())
        label->Set(std::to_string(coins));
}

void PiggyCoinCounter::Count() {
    const int coins = Piggy()->GetCollectedCoins();
    if (coins == shown) {
        // The event is raised inside the call, so a listener must be added before Count or it
        // misses this case.
        OnCounterAnimFinish.Raise();
        return;
    }
    const float seconds = CountSeconds(shown, coins);
    // Show stores each step in `shown`, so a later count starts from the number on screen. The
    // duration is worked out beforehand, while `shown` still holds the start.
    Tween::Value(this, static_cast<float>(shown), static_cast<float>(coins), seconds, [this](float value) {
        Show(static_cast<int>(value));
    }).SetRealTime();
    Tween::Delay(this, seconds + FINISH_AFTER_COUNT, [this] { OnCounterAnimFinish.Raise(); }).SetRealTime();
}

// The pop-up

void PiggyBankUI::OnEnable() {
    QelUpdater::OnEnable();
    // Removing first keeps a single listener however often the pop-up is enabled.
    PiggyBankManager::OnPiggyBankPurchased.Remove(this, &PiggyBankUI::ClosePopUp);
    PiggyBankManager::OnPiggyBankPurchased.Add(this, &PiggyBankUI::ClosePopUp);
}

void PiggyBankUI::OnDisable() {
    QelUpdater::OnDisable();
    PiggyBankManager::OnPiggyBankPurchased.Remove(this, &PiggyBankUI::ClosePopUp);
    // ResetPiggy may have added this listener; a disabled pop-up must not be closed by a count
    // that ends later.
    if (counter)
        counter->OnCounterAnimFinish.Remove(this, &PiggyBankUI::ClosePopUp);
}

// Info and Unlock share one panel, and so do Full and OldDeal. The face is stored because
// QelUpdate decides by it whether to close, and ClosePopUp ignores a pop-up without one.
void PiggyBankUI::ShowFace(Face shown) {
    face = shown;
    if (infoPanel)
        infoPanel->SetActive(shown == Face::Info || shown == Face::Unlock);
    if (fullPanel)
        fullPanel->SetActive(shown == Face::Full || shown == Face::OldDeal);
    if (descriptionPanel)
        descriptionPanel->SetActive(shown == Face::Description);
    Set(timeLeftTxt, TimeLeft());
    tweener->Show();
}

void PiggyBankUI::FillInfo() {
    const auto piggy = Piggy();
    Set(infoTxt,
        TextStrings::GetFmt(TextId::ID_PIGGY_BANK_INFO, piggy->IsPiggyHalfFull() ? LATER_CASHBACK : FIRST_CASHBACK));
    Set(collectedTxt, std::to_string(piggy->GetCollectedCoins()));
}

void PiggyBankUI::FillFull() {
    const auto piggy = Piggy();
    Set(collectedTxt, std::to_string(piggy->GetCollectedCoins()));
    Set(fullInfoTxt,
        TextStrings::Get(piggy->IsPiggyFull() ? TextId::ID_PIGGY_BANK_FULL_INFO : TextId::ID_PIGGY_BANK_HALF_INFO));
    // Without a billing connection there is no price to ask for, and the label keeps the text it
    // has.
    if (BillingManager::IsBillingConnected())
        Set(priceTxt,
            TextStrings::GetFmt(TextId::ID_PIGGY_BREAK, BillingManager::GetPrice(BillingManager::Ids::PIGGY_BANK)));
}

void PiggyBankUI::ShowInfoPopUp() {
    ShowFace(Face::Info);
    FillInfo();
}

void PiggyBankUI::ShowFullPopUp() {
    ShowFace(Face::Full);
    FillFull();
}

void PiggyBankUI::ShowUnlockPopUp() {
    const auto piggy = Piggy();
    // Init may start the event, which clears the unlock flag, so the flag is set after it. The
    // other order would lose the mark, and ShowFace would read the time of the earlier event.
    piggy->Init();
    piggy->SetPiggyUnlockStatus();
    ShowFace(Face::Unlock);
    FillInfo();
}

void PiggyBankUI::ShowOldDealPopUp() {
    ShowFace(Face::OldDeal);
    // This face has no close button, and QelUpdate leaves it open although the event's time is
    // over.
    if (closeButton)
        closeButton->SetActive(false);
    FillFull();
    // Showing the deal also marks it as shown and withdraws it, so the manager doesn't offer it
    // again for this event.
    Piggy()->SetPiggyEndPopUpShown();
}

void PiggyBankUI::ShowDescriptionPopUp() {
    ShowFace(Face::Description);
    const auto piggy = Piggy();
    const int coins = piggy->GetCollectedCoins(), least = piggy->GetMinimumRequiredCoins(),
              most = piggy->GetMaximumPiggyCoins();
    // The bar measures progress to the next goal: the least coins at first, then the maximum. With
    // limits of 300 and 600, 120 coins fill 120 / 300 = 0.4, while 450 fill 450 / 600 = 0.75.
    int target = most;
    if (piggy->IsPiggyFull()) {
        Set(headingTxt, TextStrings::Get(TextId::ID_PIGGY_FULL));
        Set(messageTxt, TextStrings::Get(TextId::ID_PIGGY_COLLECT_CASHBACK));
    } else if (piggy->IsPiggyHalfFull()) {
        Set(headingTxt, TextStrings::Get(TextId::ID_PIGGY_FILL_FULL));
        Set(messageTxt, TextStrings::GetFmt(TextId::ID_PIGGY_BANK_INFO, LATER_CASHBACK));
    } else {
        Set(headingTxt, TextStrings::Get(TextId::ID_PIGGY_FILL_HALF));
        Set(messageTxt, TextStrings::GetFmt(TextId::ID_PIGGY_BANK_INFO, FIRST_CASHBACK));
        target = least;
    }
    if (slider)
        slider->SetCurValue(std::max(static_cast<float>(coins) / static_cast<float>(target), 0.0f));
}

void PiggyBankUI::OpenDescription() {
    if (Piggy()->GetTimeRemaining().TotalSeconds() <= LAST_SECONDS)
        return;
    // The description is opened under this pop-up's parent, as a sibling with its own face, and
    // this one stays open.
    if (const auto description = OpenPopUp(Owner().Parent()))
        description->ShowDescriptionPopUp();
}

void PiggyBankUI::QelUpdate() {
    Set(timeLeftTxt, TimeLeft());
    if (Piggy()->GetTimeRemaining().TotalSeconds() > LAST_SECONDS)
        return;
    if (infoButton)
        infoButton->SetActive(false);
    // Unlock and OldDeal outlast the event's time. A pop-up already closing has no face and passes
    // this check too, but ClosePopUp returns at once for it.
    if (face != Face::OldDeal && face != Face::Unlock)
        ClosePopUp();
}

void PiggyBankUI::BreakPiggy() {
    // Asks for the purchase and leaves the coins alone. The pop-up closes when the manager raises
    // OnPiggyBankPurchased.
    if (resetting || BuyDialog::ShowEnableBilling(false) || !BillingManager::IsBillingConnected())
        return;
    BillingManager::Instance()->Purchase(BillingManager::Ids::PIGGY_BANK, "Piggy Bank Purchase");
}

void PiggyBankUI::ResetPiggy() {
    // The first call sets the flag and goes on; repeated taps return here, and BreakPiggy refuses
    // a purchase from then on.
    if (std::exchange(resetting, true))
        return;
    const auto piggy = Piggy();
    if (piggy->piggyBankModel) {
        piggy->piggyBankModel->Coins = 0;
        piggy->Save();
    }
    if (!counter)
        return ClosePopUp();
    // The listener is in place before Count, which may raise its event at once when the counter
    // already shows zero. The pop-up then stays until the count down to zero has ended.
    counter->OnCounterAnimFinish.Remove(this, &PiggyBankUI::ClosePopUp);
    counter->OnCounterAnimFinish.Add(this, &PiggyBankUI::ClosePopUp);
    counter->Count();
}

void PiggyBankUI::ClosePopUp() {
    if (!face)
        return;
    // Clearing the face first makes any further close request return above, so the closing tween
    // starts once.
    face.reset();
    if (counter)
        counter->OnCounterAnimFinish.Remove(this, &PiggyBankUI::ClosePopUp);
    tweener->CloseDestroy();
}

// The strip of new coins

void PiggyNewCoinsAnim::Show() {
    const auto piggy = Piggy();
    if (BaseManager::HasInstance())
        Play(BaseManager::Instance()->sfxUI.open);
    Set(newCoinsTxt, "+" + std::to_string(piggy->NetCoinsAdded));
    Set(timeLeftTxt, TimeLeft());
    Set(coinsTxt,
        piggy->IsPiggyFull() ? TextStrings::Get(TextId::ID_FULL) : std::to_string(piggy->GetCollectedCoins()));
    // The gain is reset after its label is written; the other order would show +0. The next strip
    // counts from here.
    piggy->ResetNetCoinsAdded();
    tweener->Show();
    Tween::Delay(this, COIN_SOUND_DELAY, [] {
        if (BaseManager::HasInstance())
            Play(BaseManager::Instance()->sfxReward.coinAdded);
    }).SetRealTime();
    // The strip is disabled, not destroyed, so it can be shown again.
    Tween::Delay(this, NEW_COINS_SECONDS, [this] { tweener->CloseDisable(); }).SetRealTime();
}

void PiggyNewCoinsAnim::QelUpdate() {
    // Once the event is over the label keeps its last text and the background of the timer is
    // hidden.
    if (Piggy()->IsPiggyLive())
        Set(timeLeftTxt, TimeLeft());
    else if (timerBackground)
        timerBackground->SetActive(false);
}

} // namespace zorbel
