/*
 * Draws the wager's pop-up from the manager's run and turns its buttons into calls on the manager.
 * Show resets the buttons, plans the piggy bank share and lets ShowState pick what is seen; it
 * runs again after the introduction and after a payment. PayForEvent leads through a dialog to
 * Enter, Play starts a level, and Close settles the run before CloseStep plays the closing
 * animation. Callbacks hold a Ref to the pop-up and test it, as it may be gone by the time they
 * run.
 */
#include "story/wager/WagerEventPopup.h"

#include "foundation/ui/canvas/TopBar.h"
#include "foundation/ui/text/QelText.h"
#include "foundation/ui/tweens/PlaneTweener.h"
#include "foundation/ui/widgets/ProgressBar_Controller.h"
#include "foundation/ui/widgets/QelToast.h"
#include "foundation/utility/QelExtensions.h"
#include "gamedata/inventory/ItemManager.h"
#include "localization/TextStrings.h"
#include "platform/ui/Image.h"
#include "rewards/GiftManager.h"
#include "rewards/GiftUI.h"
#include "shell/PopupCanvas.h"
#include "shell/dialogs/QelDialog.h"
#include "shell/map/popups/ItemEffectManager.h"
#include "shell/map/popups/ShowAdPopup.h"
#include "store/piggy/GoldPiggyBankManager.h"
#include "story/wager/WagerEventManager.h"
#include "story/wager/WagerRules.h"

namespace zorbel {

COMPONENT(WagerEventPopup);
COMPONENT(WagerInfoPopup);

namespace {

constexpr float PIGGY_DELAY = 0.5f;
constexpr float PLACED_TOAST_SECONDS = 3;

Ref<WagerEventManager> Wager() {
    return WagerEventManager::Instance();
}

void SetText(const Ref<QelText>& label, TextId row) {
    label->Set(TextStrings::Get(row));
}

} // namespace

// Reads the optional without a test, so callers must know that a run exists.
WagerEventData& WagerEventPopup::Data() const {
    return *Wager()->EventData;
}

void WagerEventPopup::Show() {
    if (!Wager()->EventData)
        return;
    closing = false;
    // ShowState only switches these two on, so the buttons of an earlier state have to be cleared
    // first.
    collectBtn->SetActive(false);
    payButton->SetActive(false);
    infoButton->SetActive(true);
    // Stays on until PayPiggyShare switches it off, either at once when no coins fly or when they
    // land.
    blocker->SetActive(true);
    if (GiftUI::HasInstance() && GiftUI::Instance()->giftTopBar)
        GiftUI::Instance()->giftTopBar->ShowGift();
    CallAfter(PIGGY_DELAY, [this] { PayPiggyShare(); });
    ShowState();
    tweener->Owner().SetActive(true);
    tweener->Show();
    if (ShowAdPopup::HasInstance())
        ShowAdPopup::Instance()->ShowRateEventPopup(EventRatingUI::EventName::Wager);
}

// A share is due after a lost level until a new stake is paid. It is half the stake rounded down,
// so 75 gives 37.
void WagerEventPopup::PayPiggyShare() {
    auto& data = Data();
    if (data.Attempts > 0 && !data.Entered && data.PiggyCoinAvailable) {
        const auto piggy = GoldPiggyBankManager::Instance();
        const int share = data.EntryCost / 2;
        if (GoldPiggyBankManager::IsUnlocked() && (!piggy->IsFreePiggyBank() || piggy->IsPiggyBankFull()) &&
            ItemEffectManager::HasInstance()) {
            // The share is marked paid in the frame in which its coins land, so that a stop during the flight leaves
            // it to the next showing and it is paid once.
            const Ref<WagerEventPopup> self = this;
            ItemEffectManager::Instance()->ShowPiggyCollectionEffectFromRaid(
                share, banner->Owner().Position(), [self, share] {
                    if (self)
                        self->blocker->SetActive(false);
                    // The run is looked up anew and its flag tested again, as two showings can
                    // each have started a flight and only the first to land may pay. The coins are
                    // added even when the pop-up is gone.
                    const auto wager = Wager();
                    if (!wager->EventData || !wager->EventData->PiggyCoinAvailable)
                        return;
                    wager->EventData->PiggyCoinAvailable = false;
                    GoldPiggyBankManager::Instance()->AddCoins(share);
                    wager->Save();
                });
            return;
        }
        // With no bank that takes the share, such as a free one not yet full, or nothing to show
        // its flight, the share lapses instead of waiting for a later showing.
        data.PiggyCoinAvailable = false;
        Wager()->Save();
    }
    blocker->SetActive(false);
}

// The order of the tests matters: the introduction comes before all else, and a won series is
// tested before the time, so that its winnings can still be collected after the weekend has ended.
void WagerEventPopup::ShowState() {
    const auto wager = Wager();
    const auto& data = Data();
    // Three counted attempts end the run here even while its weekend goes on.
    const bool live = wager->IsEventLive() && data.Attempts < WagerEventManager::MAXATTEMPTS;
    desc2->Owner().SetActive(false);
    const auto showPlay = [&] {
        progressObject->SetActive(true);
        wonObject->SetActive(false);
        banner->sprite = common;
    };
    if (!data.IntroShowed) {
        SetText(desc, TextId::ID_WAGER_INTRO_DESC);
        wonObject->SetActive(false);
        progressObject->SetActive(false);
        banner->sprite = intro;
    } else if (data.IsWon()) {
        SetText(desc, TextId::ID_EVENT_OVER);
        SetText(desc2, TextId::ID_WON_WAGES);
        desc2->Owner().SetActive(true);
        wonObject->SetActive(true);
        progressObject->SetActive(false);
        banner->sprite = common;
        collectBtn->SetActive(true);
        infoButton->SetActive(false);
        winning->Set(std::to_string(data.Multiplier * data.EntryCost));
    } else if (live && data.Entered) {
        SetText(desc, TextId::ID_WAGER_INTRO_DESC2);
        showPlay();
    } else if (live && data.Attempts != 0) {
        SetText(desc, TextId::ID_LOST_ATTEMPT);
        SetText(desc2, TextId::ID_WAGER_INFO_1);
        desc2->Owner().SetActive(true);
        showPlay();
        payButton->SetActive(true);
    } else if (live) {
        SetText(desc, TextId::ID_WAGER_INFO_1);
        showPlay();
        payButton->SetActive(true);
    } else {
        SetText(desc, TextId::ID_EVENT_OVER);
        SetText(desc2, data.Attempts > 2 ? TextId::ID_ATTEMPTS_RANOUT : TextId::ID_TIME_RANOUT);
        desc2->Owner().SetActive(true);
        progressObject->SetActive(true);
        wonObject->SetActive(false);
        infoButton->SetActive(false);
        playButton->SetActive(false);
        banner->sprite = lost;
    }
    for (int index = 0; index < static_cast<int>(devider.size()); ++index)
        devider[index]->SetActive(index < data.MaxLevel);
    progress->SetCurValue(WagerRules::Progress(data.CurrentLevel, data.MaxLevel));
    rewardMultiplier->Set("x" + std::to_string(data.Multiplier));
    eventCost->Set(std::to_string(data.EntryCost));
    attempts->Set(TextStrings::GetFmt(TextId::ID_ATTEMPTS, std::to_string(data.Attempts) + "/" +
                                                               std::to_string(WagerEventManager::MAXATTEMPTS)));
    UpdateTimer();
}

// Reads as finished once the run's end has been marked as shown, even if time remains.
void WagerEventPopup::UpdateTimer() {
    const auto wager = Wager();
    if (wager->EventData && wager->IsEventLive())
        timer->Set(QelExtensions::ToQelString(wager->GetTimeRemaining()));
    else
        SetText(timer, TextId::ID_FINISHED);
}

void WagerEventPopup::QelUpdate() {
    if (Wager()->EventData)
        UpdateTimer();
}

// A balance equal to the stake is enough; below it the shop opens and this pop-up closes. Nothing
// is spent before the dialog is confirmed.
void WagerEventPopup::PayForEvent() {
    const int cost = Data().EntryCost;
    if (!ItemManager::HasInstance() || ItemManager::Gems < cost) {
        if (PopupCanvas::HasInstance())
            PopupCanvas::Instance()->Show(PopupCanvas::PopupType::DIAMOND_SHOP, "Wager", QelPivot::None);
        Close();
        return;
    }
    const std::string go = TextStrings::Get(TextId::ID_CONTINUE);
    const auto dialog = QelDialog::Instance()->Show({.text = TextStrings::GetFmt(TextId::ID_WAGER_CONFIRMATION, cost),
                                                     .title = TextStrings::Get(TextId::ID_WAGER),
                                                     .buttonsText = {go},
                                                     .icon = wagerSprite});
    if (!dialog)
        return;
    const Ref<WagerEventPopup> self = this;
    // The dialog reports the pressed button by its text, so that text is kept for the comparison,
    // and any other answer pays nothing. Enter tries the spending itself, since the balance may
    // have changed meanwhile.
    dialog->SubscribeClosed(this, [self, go](const std::string& pressed) {
        if (pressed == go && self && Wager()->Enter())
            self->OnPaid();
    });
}

// Showing again moves the pop-up to its paid state; PayPiggyShare then finds the stake paid and
// only lifts the blocker.
void WagerEventPopup::OnPaid() {
    QelToast::Instance()->Show(TextStrings::Get(TextId::ID_WAGER_PLACED), PLACED_TOAST_SECONDS);
    Show();
}

// PlayLevel refuses an unpaid, used-up or won series, and Close then settles what is left.
void WagerEventPopup::Play() {
    if (!Wager()->PlayLevel())
        Close();
}

// The closing flag keeps a second press from starting another close. A won run pays out first, for
// example 4 times 100 coins, and goes on to CloseStep from the gift's callback.
void WagerEventPopup::Close() {
    if (closing || !Wager()->EventData)
        return;
    auto& data = Data();
    if (data.IsWon() && !data.EndPopupShown) {
        closing = true;
        // Stored as shown before the coins fly, so that the payout is given once whatever happens during the flight.
        data.EndPopupShown = true;
        const GiftReward coins(GiftType::GEMS, data.Multiplier * data.EntryCost, ReasonLabel::WagerEvent);
        Wager()->Save();
        const Ref<WagerEventPopup> self = this;
        GiftManager::Instance()->GiveGift(coins, banner->Owner().Position(), [self] {
            if (self)
                self->CloseStep(false);
        });
        return;
    }
    // An unwon run is marked as over only when its attempts or its time are used up; closing a
    // live one leaves it to be opened again.
    if ((data.Attempts > 2 || !data.IsLive()) && !data.EndPopupShown) {
        data.EndPopupShown = true;
        Wager()->Save();
    }
    closing = true;
    CloseStep(false);
}

void WagerEventPopup::CloseStep(bool show) {
    if (GiftUI::HasInstance() && GiftUI::Instance()->giftTopBar)
        GiftUI::Instance()->giftTopBar->Reset();
    if (ShowAdPopup::HasInstance())
        ShowAdPopup::Instance()->CloseRateEventPopup();
    const Ref<WagerEventPopup> self = this;
    tweener->Close([self, show] {
        if (!self)
            return;
        self->tweener->Owner().SetActive(false);
        auto& data = self->Data();
        // The first close of a run ends only its introduction: that is marked as seen, and the
        // pop-up comes back in its next state instead of being destroyed.
        if (show || !data.IntroShowed) {
            data.IntroShowed = true;
            Wager()->Save();
            self->Show();
            return;
        }
        Destroy(self->Owner());
        ShowAdPopup::SetIsPopUpOpen(false);
    });
}

// The pop-up is hidden, not destroyed, while the information is open. Coming back plays the
// animation alone, without Show, so no second piggy share is planned.
void WagerEventPopup::ShowInfo() {
    const Ref<WagerEventPopup> self = this;
    tweener->Close([self] {
        if (!self)
            return;
        Wager()->ShowEventInfoPopUp([self] {
            if (self)
                self->tweener->Show();
        });
    });
    if (ShowAdPopup::HasInstance())
        ShowAdPopup::Instance()->CloseRateEventPopup();
}

void WagerInfoPopup::Show(std::function<void()> onClose) {
    onComplete = std::move(onClose);
    tweener->Show();
}

void WagerInfoPopup::Close() {
    const Ref<WagerInfoPopup> self = this;
    tweener->Close([self] {
        if (!self)
            return;
        // Taken out before the object is destroyed, so that the callback no longer depends on the
        // component.
        const auto done = std::move(self->onComplete);
        Destroy(self->Owner());
        if (done)
            done();
    });
}

} // namespace zorbel
