/*
 * Keeps the gifts still owed to the player, in memory and in the store, so that they outlast a
 * restart. Adding and removing change pendingRewards and write it out at once; ReadPendingGifts
 * brings it back, and AwardPendingGifts hands out what is not already in flight. Gifts are matched
 * by Id throughout.
 */
#include "foundation/QelLog.h"
#include "foundation/storage/QelJsonConvert.h"
#include "foundation/utility/QelExtensions.h"
#include "rewards/GiftUI.h"

#include <algorithm>

namespace zorbel {

bool GiftUI::AwardPendingGifts() {
    if (pendingRewards.empty())
        return false;
    QelLog::Warn("User have pending gifts: {}", QelExtensions::ToQelString(pendingRewards));
    // Works on a copy, since erasing from pendingRewards itself would drop gifts in flight that
    // are still owed. The result is true even if all of them are in flight.
    Gifts leftBehind = pendingRewards;
    std::erase_if(leftBehind, [this](const GiftReward& gift) { return inFlight.contains(gift.Id); });
    GiveGifts(leftBehind);
    return true;
}

void GiftUI::AddGiftToPending(const GiftReward& gift) {
    AddGiftToPending(Gifts{gift});
}

void GiftUI::AddGiftToPending(const Gifts& gifts) {
    // The search also sees the gifts just added, so an Id repeated within one batch is stored
    // once.
    for (const GiftReward& gift : gifts)
        if (std::ranges::find(pendingRewards, gift.Id, &GiftReward::Id) == pendingRewards.end())
            pendingRewards.push_back(gift);
    StorePendingGifts();
}

void GiftUI::RemoveGiftFromPending(const GiftReward& gift) {
    const auto found = std::ranges::find(pendingRewards, gift.Id, &GiftReward::Id);
    if (found == pendingRewards.end()) {
        QelLog::Error("RemoveGiftFromPending gift does not exist: {} [in] {}", gift.ToString(),
                      QelExtensions::ToQelString(pendingRewards));
        return;
    }
    pendingRewards.erase(found);
    StorePendingGifts();
}

bool GiftUI::IsPending(const GiftReward& gift) const {
    return std::ranges::find(pendingRewards, gift.Id, &GiftReward::Id) != pendingRewards.end();
}

void GiftUI::ReadPendingGifts() {
    const std::string stored = Prefs::GetString(PP_KEY_PENDING_GIFTS);
    if (stored.empty())
        return;
    // The optional tells an unreadable record, which is logged, from a valid list that happens to
    // be empty.
    const auto gifts = QelJsonConvert::Deserialize<std::optional<Gifts>>(stored, {}, PP_KEY_PENDING_GIFTS);
    if (!gifts)
        QelLog::Error("The stored record \"{}\" holds no list of gifts, so none is waiting to be handed over",
                      PP_KEY_PENDING_GIFTS);
    pendingRewards = gifts.value_or(Gifts());
}

void GiftUI::Save() {
    QelSingletonScene::Save();
    QelLog::Info("GiftUI: Saving pending gifts: {}", QelExtensions::ToQelString(pendingRewards));
    StorePendingGifts();
}

void GiftUI::StorePendingGifts() const {
    QelJsonConvert::SerializePlayerPrefs(PP_KEY_PENDING_GIFTS, pendingRewards);
}

} // namespace zorbel
