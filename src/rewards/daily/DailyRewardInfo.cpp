/*
 * Fills one calendar tile with its day and gifts and switches its marks between collected, ready
 * and locked. The popup calls SetRewards and then one of the three state methods for each tile,
 * and shows the collected state again when the gifts land. The ready state depends on the popup's
 * static streakbreak, so the tile must be redrawn when that flag changes.
 */
#include "rewards/daily/DailyRewardInfo.h"

#include "foundation/ui/text/QelText.h"
#include "foundation/utility/QelStringLib.h"
#include "localization/TextStrings.h"
#include "platform/core/Format.h"
#include "platform/ui/Image.h"
#include "rewards/QelGiftExtensions.h"
#include "rewards/daily/DailyLoginRewardsPopUp.h"

namespace zorbel {

COMPONENT(DailyRewardInfo);

void DailyRewardInfo::SetRewards(int dayCount, const DailyLoginRewards::DailyLoginGifts& gifts) {
    Day->Set(Format(TextStrings::Get(TextId::ID_DAY), dayCount));
    for (std::size_t i = 0; i < gifts.Gifts.size(); ++i) {
        const GiftReward& gift = gifts.Gifts[i];
        // Labels and icons are bounded separately, so a gift past the end of either list goes
        // without that part. Slots beyond the day's gifts are left untouched.
        if (i < RewardCount.size()) {
            RewardCount[i]->Owner().SetActive(true);
            RewardCount[i]->Set(CountText(gift));
        }
        if (i < RewardIcon.size()) {
            RewardIcon[i]->Owner().SetActive(true);
            RewardIcon[i]->sprite = QelGiftExtensions::GiftIconWithoutStroke(gift.type);
        }
    }
}

std::string DailyRewardInfo::CountText(const GiftReward& gift) {
    if (gift.type == GiftType::INFINITE_LIFE) {
        // English writes the span as "+1h 30m"; the other languages as they write hours and minutes in short.
        if (TextStrings::HasInstance() && !TextStrings::Instance()->IsEnglish())
            return "+" + QelStringLib::GetDurationString(gift.quantity);
        std::string text = "+";
        // A part that is zero is left out: 45 minutes has no whole hour and reads "+45m".
        if (const int hours = gift.quantity / 60; hours >= 1)
            text += std::to_string(hours) + "h ";
        if (const int minutes = gift.quantity % 60; minutes >= 1)
            text += std::to_string(minutes) + "m";
        return text;
    }
    if (gift.type == GiftType::GEMS)
        return std::to_string(gift.quantity);
    return "x" + std::to_string(gift.quantity);
}

void DailyRewardInfo::ShowRewardCollectedUI() {
    collected->SetActive(true);
    warning->SetActive(false);
    if (rays)
        rays->SetActive(false);
}

void DailyRewardInfo::ShowRewardReadyUI() {
    const bool atStake = DailyLoginRewardsPopUp::streakbreak;
    warning->SetActive(atStake);
    // While the streak is at stake the rays stay as they were; the redraw after the answer lights
    // them if this day is still the current one.
    if (rays && !atStake)
        rays->SetActive(true);
    collected->SetActive(false);
}

// The rays need no change here: a tile that falls back to locked after a lost streak was at stake
// before, and ShowRewardReadyUI does not light those.
void DailyRewardInfo::ShowRewardLockedUI() {
    collected->SetActive(false);
    warning->SetActive(false);
}

} // namespace zorbel
