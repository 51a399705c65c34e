/*
 * Shows the time to the next life, the time left of infinite life, or "Full", and grants lives as
 * they fall due. UpdateUI picks the state and its icons when lives or language change, and
 * QelUpdate then refreshes the text on each tick. The two share hasInfiniteLife and isFull, which
 * record the state last displayed.
 */
#include "gamedata/counters/LifeTimer.h"

#include "foundation/time/QelEventManager.h"
#include "foundation/utility/QelExtensions.h"
#include "gamedata/inventory/ItemManager.h"
#include "localization/TextStrings.h"
#include "localization/UnicodeManualText.h"
#include "platform/ui/Image.h"

namespace zorbel {

COMPONENT(LifeTimer);

void LifeTimer::OnStart() {
    UpdateUI();
    ItemManager::LifeChanged.AddOnce(this, &LifeTimer::UpdateUI);
    TextStrings::LanguageChanged.AddOnce(this, &LifeTimer::UpdateUI);
}

void LifeTimer::UpdateUI() {
    const auto items = ItemManager::Instance();
    hasInfiniteLife = items->HasInfiniteLife();
    heartIcon->sprite = hasInfiniteLife ? infiniteIcon : normalIcon;
    if (infiniteImg)
        infiniteImg->Owner().SetActive(hasInfiniteLife);
    // The number gives way only when there is an infinity image to replace it. Without one the
    // label stays visible and gets the infinity sign below.
    if (lifeCountText)
        lifeCountText->Owner().SetActive(!(hasInfiniteLife && infiniteImg));

    if (hasInfiniteLife) {
        ShowInfiniteTime();
        if (lifeCountText && !infiniteImg)
            lifeCountText->Set(INFINITY_SIGN);
        return;
    }
    isFull = items->IsLifeFull();
    if (isFull)
        lifeTimerText->SetUnicode(TextStrings::Get(TextId::ID_FULL));
}

void LifeTimer::ShowInfiniteTime() {
    lifeTimerText->SetPlain(QelExtensions::ToQelString(ItemManager::Instance()->GetInfiniteTimeRemaining()));
}

void LifeTimer::QelUpdate() {
    const auto items = ItemManager::Instance();
    if (hasInfiniteLife) {
        ShowInfiniteTime();
        // Infinite life has just run out: UpdateUI clears hasInfiniteLife and restores the normal
        // icon, so the next tick counts down as usual.
        if (!items->HasInfiniteLife())
            UpdateUI();
        return;
    }
    if (items->IsLifeFull())
        return;
    // True only on the first tick after the lives stop being full. The timer restarts then, so
    // that time spent at the cap does not count towards the next life; the exchange keeps later
    // ticks from restarting it again.
    if (std::exchange(isFull, false))
        QelEventManager::Instance()->ResetEvent(ItemManager::EVENT_LIFE_TIMER);
    AddLifesFromTimer();
}

void LifeTimer::AddLifesFromTimer() {
    if (!ItemManager::HasInstance() || !ItemManager::Instance()->CanRewardLives()) {
        lifeTimerText->SetPlain("...");
        return;
    }
    const auto timers = QelEventManager::Instance();
    // More than one life can be due, and they are all added in one call.
    if (const int due = timers->GetReadyCount(ItemManager::EVENT_LIFE_TIMER); due > 0)
        ItemManager::Instance()->AddLife(due, /*resetTimer=*/true, /*toast=*/false);
    // The last life has just had "Full" shown, and no later tick would put that back.
    if (!ItemManager::Instance()->IsLifeFull())
        lifeTimerText->SetPlain(QelExtensions::ToQelString(timers->GetTimeRemaining(ItemManager::EVENT_LIFE_TIMER)));
}

} // namespace zorbel
