/*
 * Sends each reward down one of two routes. The giving methods ask CanFly once, then either hand
 * the gift and its callback to the matching GiftUI method or pay through AwardAll on the spot.
 * Both routes end in AwardGiftImmediately, because GiftUI calls it when an icon lands, so a new
 * gift type must be handled there to be paid at all. The code here holds no state of its own; the
 * pending gifts that AwardAll strikes off belong to GiftUI.
 */
#include "rewards/GiftManager.h"

#include "foundation/QelLog.h"
#include "gamedata/config/QelFireConfig.h"
#include "gamedata/inventory/BoostManager.h"
#include "gamedata/inventory/ItemManager.h"
#include "gamedata/levels/GlobalData.h"
#include "gamedata/progress/UnlockManager.h"
#include "play/endless/NItemManager.h"
#include "rewards/GiftUI.h"
#include "rewards/QelGiftExtensions.h"
#include "village/raid/RaidManager.h"

namespace zorbel {

COMPONENT(GiftManager);

namespace {

// Asked at the moment of giving, not during the flight. A pause or slow motion, where the scale is
// not exactly 1, sends the gift to AwardAll instead.
bool CanFly() {
    return GiftUI::HasInstance() && Time::Scale() == 1;
}

} // namespace

// Types with their own counter return from the switch. The rest are looked up as boosts, and a
// type that maps to BoostType::None is logged and adds nothing.
void GiftManager::AwardGiftImmediately(const GiftReward& mygift) {
    const int quantity = mygift.quantity;
    switch (mygift.type) {
    case GiftType::GEMS: return ItemManager::Instance()->AddGems(quantity, mygift.reason);
    case GiftType::LIFE: return ItemManager::Instance()->AddLife(quantity, true, true);
    // The quantity is handed on as the length of the endless supply, not as a number of lives.
    case GiftType::INFINITE_LIFE: return ItemManager::Instance()->SetInfinite(static_cast<float>(quantity));
    case GiftType::NEVERLAND_TICKET: return NItemManager::Instance()->AddTicket(quantity, true);
    case GiftType::RAID_FUEL: return RaidManager::AddFuel(quantity, mygift.reason);
    default: break;
    }
    if (const BoostType boost = QelGiftExtensions::GrantedBoost(mygift.type); boost != BoostType::None)
        BoostManager::Instance()->AddBoost(boost, quantity, false, mygift.reason);
    else
        QelLog::Error("Invalid gift: {}", mygift.ToString());
}

// An empty list skips the loop and still runs the callback, so a caller waiting on it goes on.
void GiftManager::AwardAll(const std::vector<GiftReward>& gifts, const Action& onAwarded) {
    for (const GiftReward& gift : gifts) {
        // A gift stored as pending before it was handed over leaves the list as it is paid, or the next visit would
        // pay it again.
        if (GiftUI::HasInstance() && GiftUI::Instance()->IsPending(gift))
            GiftUI::Instance()->RemoveGiftFromPending(gift);
        AwardGiftImmediately(gift);
    }
    if (onAwarded)
        onAwarded();
}

void GiftManager::GiveGift(const GiftReward& mygift, std::optional<Vec3> initialPos, Action onAwarded,
                           bool unscaledTime) {
    if (CanFly())
        GiftUI::Instance()->GiveGift(mygift, initialPos, std::move(onAwarded), unscaledTime);
    else
        AwardAll({mygift}, onAwarded);
}

void GiftManager::GiveGift(const GiftReward& mygift, bool isTourneyReward, bool isLastReward,
                           std::optional<Vec3> initialPos, Action onAwarded) {
    // The two flags matter to a flight alone, where gifts of a batch share their bars; the
    // immediate route ignores both.
    if (CanFly())
        GiftUI::Instance()->GiveGift(mygift, isTourneyReward, isLastReward, initialPos, std::move(onAwarded));
    else
        AwardAll({mygift}, onAwarded);
}

void GiftManager::GiveZidivuvIrirGift(const GiftReward& mygift, std::optional<Vec3> initialPos, Action onAwarded) {
    if (CanFly())
        GiftUI::Instance()->GiveGift(mygift, initialPos, std::move(onAwarded), /*unscaledTime=*/false,
                                     /*giftSound=*/true, /*isZidivuvIrirGift=*/true);
    else
        AwardAll({mygift}, onAwarded);
}

void GiftManager::GiveGifts(const std::vector<GiftReward>& myGiftsList, Action onRewarded, float yPos,
                            bool unscaledTime) {
    // GiftUI also runs the callback at once for an empty list, so both routes treat one alike.
    if (CanFly())
        GiftUI::Instance()->GiveGifts(myGiftsList, std::move(onRewarded), yPos, unscaledTime);
    else
        AwardAll(myGiftsList, onRewarded);
}

void GiftManager::GiveGiftsInBurst(const std::vector<GiftReward>& myGiftsList, Vec3 initialPos, Action onAwarded,
                                   std::optional<Vec3> secPos) {
    // GiftUI takes secPos before the callback, the reverse of the order here.
    if (CanFly())
        GiftUI::Instance()->GiveGiftInBurst(myGiftsList, initialPos, secPos, std::move(onAwarded));
    else
        AwardAll(myGiftsList, onAwarded);
}

void GiftManager::GiveGiftInSequence(const std::vector<GiftReward>& myGiftsList, Vec3 initialPos, bool highLight,
                                     std::optional<float> delayInSeq, Action onAwarded) {
    // The highlight and the delay shape the flight, so neither has a part in the immediate route.
    if (CanFly())
        GiftUI::Instance()->GiveGiftsInSequence(myGiftsList, initialPos, highLight, delayInSeq, std::move(onAwarded));
    else
        AwardAll(myGiftsList, onAwarded);
}

void GiftManager::AddGems(int gems, ReasonLabel label, std::optional<Vec3> initialPos) {
    GiveGift(GiftReward(GiftType::GEMS, gems, label), initialPos);
}

void GiftManager::AddLife(int life, ReasonLabel label) {
    GiveGift(GiftReward(GiftType::LIFE, life, label));
}

void GiftManager::GiveBubbleChestReward(Vec3 transformPos, Action callback) {
    // The gift is drawn now, before any flight, so what is stored as pending is already the final
    // reward.
    GiveGift(GetLocalGift(ReasonLabel::BubbleChest), transformPos, std::move(callback), /*unscaledTime=*/true);
}

void GiftManager::GiveRaidFuelReward(Vec3 transformPos, Action callback) {
    // The order of the tests matters: the village is read after the feature switch and the level
    // have both passed.
    const bool hasUseForFuel = QelFireConfig::ENABLE_RAID() && GlobalData::Level >= UnlockManager::RAID_UNLOCK_LEVEL &&
                               RaidManager::GetPlayerVillage().VillageLevel() >= 1;
    if (hasUseForFuel)
        GiveGift(GiftReward(GiftType::RAID_FUEL, 1, ReasonLabel::FreeRaid), transformPos, std::move(callback),
                 /*unscaledTime=*/true);
    else if (callback)
        callback();
}

} // namespace zorbel
