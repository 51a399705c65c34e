// What each product gives once it is bought.
#include "events/SeasonalPackManager.h"
#include "foundation/QelLog.h"
#include "foundation/ui/widgets/QelToast.h"
#include "gamedata/config/AppConfig.h"
#include "gamedata/inventory/ItemManager.h"
#include "gamedata/levelup/LevelUpPriceManager.h"
#include "gamedata/progress/UnlockManager.h"
#include "localization/TextStrings.h"
#include "play/GameplayAnimReporter.h"
#include "presentation/audio/BaseManager.h"
#include "rewards/GiftManager.h"
#include "services/analytics/LevelPlayMonitor.h"
#include "services/analytics/LocalAnalytics.h"
#include "services/analytics/QelGoogleAnalytics.h"
#include "shell/map/LevelSelectController.h"
#include "store/billing/BillingManager.h"
#include "store/packs/WelcomePackManager.h"
#include "store/piggy/GoldPiggyBankManager.h"
#include "story/pass/ZidivuvIrirManager.h"

namespace zorbel {
namespace {

using Ids = BillingManager::Ids;
using enum GiftType;

// Compared with the tier in whole dollars: a consumable of tier 5 refills the lives, one of tier 4
// does not.
constexpr int FREE_FULL_LIFE_TIER = 5;
// What a streak adds to the coins of the next larger pack.
constexpr int SPECIAL_SALE_BOMBS = 1, SPECIAL_SALE_COLORFUL = 1, SPECIAL_SALE_MINUTES = 120;
constexpr int PREMIUM_PACK_BONUS_LEVEL = 25, PREMIUM_PACK_BONUS_GEMS = 100;
constexpr int STARTER_PACK_MOST_LIVES = 5;
constexpr int MINUTES_PER_HOUR = 60;

void Toast(TextId text, float seconds) {
    if (QelToast::HasInstance())
        QelToast::Instance()->Show(TextStrings::Get(text), seconds);
}

void PlayCoinPurchased() {
    if (BaseManager::HasInstance())
        BaseManager::Instance()->CreatePlayAudioObject(BaseManager::Instance()->sfxUI.coinPurchased);
}

// Compares the text, not the pointers, since one side is a `std::string`.
bool IsOneOf(const std::string& id, std::initializer_list<const char*> ids) {
    return std::ranges::any_of(ids, [&](const char* each) { return id == each; });
}

} // namespace

// Chooses the gifts by the local id, then does what all products share: the refill, the event, the
// analytics hit and the mark in the history. The result tells `PurchaseFinished` whether to report
// revenue. The streak flags must be set before the call.
bool BillingManager::Award(const QelPurchaseEventArgs& purchase) {
    const std::string& localId = purchase.LocalProductId;
    const bool consumable = purchase.PurchasedProductType == static_cast<int>(AppStore::ProductType::Consumable);
    // The history, read with its copy, and the store's record of what it heard was given are each a witness.
    const bool given = PastTransactions.AwardedTransactionContains(purchase.TransactionId) ||
                       AppStore::Get().HasFinished(purchase.TransactionId);
    // Only a consumable with an id can be refused here. A non-consumable delivered again, as by a
    // restore, goes through the award once more.
    if (!purchase.TransactionId.empty() && given && consumable) {
        // The store delivers again what it was not yet told of, as after a kill: that is no fault.
        QelLog::Warn("Item already awarded: {}", purchase.ToString());
        Toast(TextId::ID_TOAST_ALREADY_ADDED, 1);
        // A history that had lost it learns from the witness that it was given.
        PastTransactions.UpdateAwardedTransactions(purchase.TransactionId);
        // False keeps the caller from reporting revenue, but it still stores the history and
        // confirms the transaction, which ends the repeated deliveries.
        return false;
    }

    // Lifetime spending grows by the tier, not by the local price, so it adds up across
    // currencies.
    if (LocalAnalytics::HasData())
        LocalAnalytics::Instance()->LocalData().TierValue += GetTier(localId);
    // The coins of a running sale are included, as the second argument does not exclude them.
    const Currency reward = GetRewardNumber(localId, false);

    if (IsOneOf(localId, {Ids::GOLD_S, Ids::GOLD_XL, Ids::GOLD_XXL}))
        AwardGems(reward.Gold, localId);
    else if (localId == Ids::GOLD_M || localId == Ids::GOLD_L) {
        // Each pack looks at the streak of the pack below it: "GemMedium" at three "GemSmall",
        // "GemLarge" at three "GemMedium". The other coin packs have no such rule and give plain
        // gems.
        if (localId == Ids::GOLD_M ? IsSmallConsecutive : IsMediumConsecutive)
            AwardSpecialSaleItems(reward.Gold, SPECIAL_SALE_BOMBS, SPECIAL_SALE_COLORFUL, SPECIAL_SALE_MINUTES);
        else
            AwardGems(reward.Gold, localId);
    } else if (IsOneOf(localId, {Ids::WELCOME_PACK, Ids::WELCOME_PACK_1}))
        AwardWelcomePack(reward);
    else if (IsOneOf(localId, {Ids::PREMIUM_PACK, Ids::INDEPENDENCE_PACK, Ids::CHRISTMAS_PACK}))
        AwardSeasonalPack(localId, reward);
    else if (localId == Ids::STARTER_PACK)
        AwardStarterPack(reward);
    else if (IsOneOf(localId, {Ids::MINI_PACK, Ids::SUPER_PACK, Ids::MEGA_PACK, Ids::ULTRA_PACK}))
        AwardBundle(reward);
    else if (IsOneOf(localId, {Ids::LEVELUP_1, Ids::LEVELUP_2, Ids::LEVELUP_5, Ids::LEVELUP_10}))
        AwardLevelUp(localId);
    else if (IsOneOf(localId, {Ids::PIGGY_BANK, Ids::PIGGY_BANK_DEAL}))
        GoldPiggyBankManager::Instance()->OnPiggyPurchaseSuccess(true);
    else if (localId == Ids::ZIDIVUV_IRIR)
        ZidivuvIrirManager::Instance()->OnPassPurchaseSuccess();
    else if (localId == Ids::PREMIUM_CHARACTER_ZIR) {
        // Unlocked before the event is raised, so its listeners already find the character
        // available.
        UnlockManager::SetIsPremiumCharacterZirUnlocked(true);
        PremiumCharacterUnlocked.Raise();
    } else
        QelLog::Error("Unknown product id: [{}] Sku ={}", localId, purchase.ProductId);

    if (GetTier(localId) >= FREE_FULL_LIFE_TIER && consumable) {
        Toast(TextId::ID_FREE_FULL_LIFE, 4);
        ItemManager::Instance()->FullLife();
    }
    QelLog::Warn("{}Awarded: {}", Owner().name, localId);
    // Raised after the gifts were handed out, so that listeners do not act on the state before the
    // purchase.
    ProductAwarded.Raise(localId);
    QelGoogleAnalytics::Client()->SendEventHit("Purchase", localId + suffixForPurchaseEvent, "Award");
    // This mark is what makes a second delivery of the same consumable end in the refusal above,
    // and what `ReportPurchase` counts.
    PastTransactions.UpdateAwardedTransactions(purchase.TransactionId);
    return true;
}

void BillingManager::AwardGems(int amount, const std::string& localId) {
    // A reward of zero or less is logged and gives neither sound nor gems.
    if (amount < 1) {
        QelLog::Error("No gold to award for : {}", localId);
        return;
    }
    PlayCoinPurchased();
    GiftManager::Instance()->AddGems(amount, ReasonLabel::Purchased);
}

// The gold is the pack's whole reward, so the special items come on top of it and replace nothing.
// All four go out as one set of gifts under one reason.
void BillingManager::AwardSpecialSaleItems(int gold, int bomb, int colorful, int infiniteLifeMin) {
    constexpr ReasonLabel REASON = ReasonLabel::SpecialItemSale;
    GiftManager::Instance()->GiveGifts({GiftReward(INFINITE_LIFE, infiniteLifeMin, REASON),
                                        GiftReward(BOMB, bomb, REASON), GiftReward(COLORFUL, colorful, REASON),
                                        GiftReward(GEMS, gold, REASON)});
}

void BillingManager::AwardWelcomePack(const Currency& reward) {
    constexpr ReasonLabel REASON = ReasonLabel::Purchased;
    WelcomePackManager::Instance()->SetPackPurchased();
    std::vector gifts{GiftReward(LIFE, reward.Hearts, REASON), GiftReward(BOMB, reward.Bomb, REASON),
                      GiftReward(COLORFUL, reward.Colorful, REASON), GiftReward(FIREBALL, reward.Fireball, REASON),
                      GiftReward(SNAKE, reward.Snake, REASON)};
    // The coins come from the configuration, not from the pack's reward, and carry their own
    // reason. Zero leaves the gift out.
    if (const int coins = AppConfig::GetFreeCoinsForWelcomePackBuyers(); coins > 0)
        gifts.emplace_back(GEMS, coins, ReasonLabel::Welcome_Pack_Daily_Reward);
    // The cap first, so that the pack's own lives are not clipped by the old one.
    ItemManager::Instance()->IncrementCapOfLife(reward.Hearts, false);
    GiftManager::Instance()->GiveGifts(gifts);
    Toast(TextId::ID_ADDED_PACK, 4);
}

void BillingManager::AwardSeasonalPack(const std::string& localId, const Currency& reward) {
    constexpr ReasonLabel REASON = ReasonLabel::Purchased;
    // The pack is marked under its own kind, which `GetPack` derives from the id, because three
    // products share this method.
    SeasonalPackManager::Instance()->SetPackPurchased(static_cast<PackType>(GetPack(localId)));
    std::vector gifts{GiftReward(LIFE, reward.Hearts, REASON)};
    // Seasonal packs differ in content, so an item the pack does not hold is left out rather than
    // given as zero.
    if (reward.Bomb > 0)
        gifts.emplace_back(BOMB, reward.Bomb, REASON);
    if (reward.Colorful > 0)
        gifts.emplace_back(COLORFUL, reward.Colorful, REASON);
    // The bonus is for the premium pack alone and starts above the limit: a highest level of 26
    // brings 100 gems, 25 brings none.
    if (localId == Ids::PREMIUM_PACK && UnlockManager::MaxLevelUnlocked() > PREMIUM_PACK_BONUS_LEVEL)
        gifts.emplace_back(GEMS, PREMIUM_PACK_BONUS_GEMS, ReasonLabel::Premium_Pack_Daily_Reward);
    // Before the gifts, as in `AwardWelcomePack`, so that the lives fit under the raised cap.
    ItemManager::Instance()->IncrementCapOfLife(reward.Hearts, false);
    GiftManager::Instance()->GiveGifts(gifts);
    // The reward counts hours and the call is given minutes: 2 hours become 120.
    if (reward.InfiniteLifeHours > 0)
        ItemManager::Instance()->SetInfinite(static_cast<float>(reward.InfiniteLifeHours * MINUTES_PER_HOUR));
    Toast(TextId::ID_ADDED_PACK, 4);
}

// Gives the starter pack without a toast of its own; `ContinueOnPurchase` tells the waiting
// screens instead.
void BillingManager::AwardStarterPack(const Currency& reward) {
    constexpr ReasonLabel REASON = ReasonLabel::WelcomePackSaleBuy;
    std::vector gifts{GiftReward(LIFE, reward.Hearts, REASON)};
    if (reward.Bomb > 0)
        gifts.emplace_back(BOMB, reward.Bomb, REASON);
    if (reward.Colorful > 0)
        gifts.emplace_back(COLORFUL, reward.Colorful, REASON);
    // The cap rises only for players at 5 lives or fewer. With a cap of 6 it stays, though the
    // lives are still among the gifts.
    if (ItemManager::CapOfLife() <= STARTER_PACK_MOST_LIVES)
        ItemManager::Instance()->IncrementCapOfLife(reward.Hearts, false);
    if (reward.InfiniteLifeHours > 0)
        ItemManager::Instance()->SetInfinite(static_cast<float>(reward.InfiniteLifeHours * MINUTES_PER_HOUR));
    // The event is raised from the callback rather than after the call, so listeners wait for the
    // gifts.
    GiftManager::Instance()->GiveGifts(gifts, [] { ContinueOnPurchase.Raise(); });
}

void BillingManager::AwardBundle(const Currency& reward) {
    constexpr ReasonLabel REASON = ReasonLabel::Purchased;
    std::vector gifts{GiftReward(BOMB, reward.Bomb, REASON), GiftReward(COLORFUL, reward.Colorful, REASON),
                      GiftReward(FIREBALL, reward.Fireball, REASON), GiftReward(SNAKE, reward.Snake, REASON)};
    // Gems are the one part a bundle may lack; the four items are passed on whatever their
    // amounts.
    if (reward.Gold > 0)
        gifts.emplace_back(GEMS, reward.Gold, REASON);
    // Unscaled time does not stand still when the game's clock is slowed or paused.
    GiftManager::Instance()->GiveGifts(gifts, {}, 0, /*unscaledTime=*/true);
}

void BillingManager::AwardLevelUp(const std::string& localId) {
    // Set before `LevelUpPurchased`, so that anything it calls already sees that a level-up is in
    // use.
    LevelSelectController::UsingLevelUp = true;
    LevelUpPriceManager::Instance()->LevelUpPurchased();
    PlayCoinPurchased();
    Toast(TextId::ID_LEVEL_UP, 1);
    LevelPlayMonitor::Instance()->LevelUpUsed(static_cast<float>(GetTier(localId)));
    // The reporter may be absent, and the purchase must work without it.
    if (GameplayAnimReporter::HasInstance())
        GameplayAnimReporter::Instance()->Normal();
}

// The rule by which a streak of one coin pack turns the next larger one into special items.

bool BillingManager::IsConsecutivelyPurchasedCoinPack(const std::string& localId, int count) const {
    // Walks the history from the newest record back and asks whether the last `count` coin packs
    // were all `localId`. Other products in between are passed over: "GemSmall", "StarterPack",
    // "GemSmall", "GemSmall" is a streak of three.
    const auto& records = PastTransactions.Purchased();
    // Fewer records than the streak needs can be refused without a walk.
    if (std::ssize(records) < count)
        return false;
    for (auto record = records.rbegin(); record != records.rend() && count > 0; ++record) {
        if (!IsCoinPurchase(record->ProductId))
            continue;
        // Another coin pack ends the streak at once: with "GemLarge" before the last two
        // "GemSmall", the third step returns false.
        if (record->ProductId != localId)
            return false;
        --count;
    }
    // The walk may run out first. Two "GemSmall" and a "StarterPack" pass the size check but leave
    // `count` at 1, so the answer is no.
    return count == 0;
}

// Named after the pack of the streak, not the one that gains: three "GemSmall" improve the next
// "GemMedium". The level must be above 10, so 11 is the first that qualifies.
bool BillingManager::CanGiveSmallPackSale() const {
    constexpr int STREAK = 3, FROM_LEVEL = 10;
    // The instance is checked before the level is read, so without the manager the answer is no.
    return IsConsecutivelyPurchasedCoinPack(Ids::GOLD_S, STREAK) && UnlockManager::HasInstance() &&
           UnlockManager::MaxLevelUnlocked() > FROM_LEVEL;
}

// The same rule one size up: three "GemMedium" improve the next "GemLarge".
bool BillingManager::CanGiveMediumPackSale() const {
    constexpr int STREAK = 3, FROM_LEVEL = 10;
    return IsConsecutivelyPurchasedCoinPack(Ids::GOLD_M, STREAK) && UnlockManager::HasInstance() &&
           UnlockManager::MaxLevelUnlocked() > FROM_LEVEL;
}

} // namespace zorbel
