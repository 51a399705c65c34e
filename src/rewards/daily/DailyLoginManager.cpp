/*
 * Tells when the next daily gift is due and opens its calendar. The ready time is read from the
 * store once, by OnStart or by the first query, whichever comes first; later queries compare that
 * copy with the unbiased clock.
 */
#include "rewards/daily/DailyLoginManager.h"

#include "foundation/storage/QelPlayerPrefs.h"
#include "foundation/time/UnbiasedTime.h"
#include "foundation/utility/QelExtensions.h"
#include "gamedata/progress/UnlockManager.h"
#include "rewards/daily/DailyLoginRewardsPopUp.h"
#include "shell/assets/PopUpAssetLoader.h"

namespace zorbel {

COMPONENT(DailyLoginManager);

void DailyLoginManager::OnStart() {
    if (!isInitialized)
        ReadReadyTime();
}

void DailyLoginManager::ReadReadyTime() {
    // With no date stored the minimum date applies, which lies in the past, so the first gift is
    // ready as soon as the feature is unlocked.
    nextRewardAvailableTime = QelPlayerPrefs::GetDate(PP_KEY_REWARD_READY_TIME, DateTime::MinValue());
    isInitialized = true;
}

bool DailyLoginManager::IsRewardReady() {
    return UnlockManager::IsDailyLoginRewardUnlocked() && GetTimeLeftForNextReward() < TimeSpan::Zero();
}

TimeSpan DailyLoginManager::GetTimeLeftForNextReward() {
    if (!isInitialized)
        ReadReadyTime();
    return nextRewardAvailableTime - UnbiasedTime::UtcNow();
}

void DailyLoginManager::Show() {
    const auto original = PopUpAssetLoader::GetDailyLoginRewardPopUp();
    if (!original)
        return;
    const auto popup = Instantiate(original, &Owner());
    QelExtensions::Reset(popup);
    popup->SetActive(true);
    if (const auto calendar = popup->GetComponent<DailyLoginRewardsPopUp>())
        calendar->Show();
}

} // namespace zorbel
