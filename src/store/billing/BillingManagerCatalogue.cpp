// What the game asks of a product without buying it.
#include "events/PackType.h"
#include "foundation/QelLog.h"
#include "gamedata/config/AppConfig.h"
#include "platform/core/Json.h"
#include "store/billing/BillingManager.h"
#include "store/billing/QelBillingSettings.h"
#include "store/sales/SaleManager.h"

#include <cmath>

namespace zorbel {
namespace {

using Ids = BillingManager::Ids;

// Tier of each product id, which GetTier reads from top to bottom. Several ids share a tier, for
// instance GOLD_M and STARTER_PACK at 5, so a tier cannot be turned back into one id.
constexpr std::pair<std::string_view, int> TIERS[] = {
    {Ids::GOLD_S, 1},
    {Ids::GOLD_M, 5},
    {Ids::GOLD_L, 10},
    {Ids::GOLD_XL, 20},
    {Ids::GOLD_XXL, 50},
    {Ids::WELCOME_PACK, 5},
    {Ids::WELCOME_PACK_1, 3},
    {Ids::PREMIUM_PACK, 25},
    {Ids::LEVELUP_1, 1},
    {Ids::LEVELUP_2, 2},
    {Ids::LEVELUP_5, 3},
    {Ids::LEVELUP_10, 5},
    {Ids::INDEPENDENCE_PACK, 10},
    {Ids::STARTER_PACK, 5},
    {Ids::PREMIUM_CHARACTER_ZIR, 5},
    {Ids::PIGGY_BANK, 5},
    {Ids::PIGGY_BANK_DEAL, 1},
    {Ids::ZIDIVUV_IRIR, 5},
    {Ids::MINI_PACK, 3},
    {Ids::SUPER_PACK, 5},
    {Ids::MEGA_PACK, 8},
    {Ids::ULTRA_PACK, 16},
};

} // namespace

// The catalogue is read afresh on each call. An empty catalogue gives an empty list, not an error.
std::vector<AppStore::ProductDefinition> BillingManager::GetProductDefinitions() const {
    std::vector<AppStore::ProductDefinition> definitions;
    const QelBillingSettings& catalogue = QelBillingSettings::Instance();
    // The SKU is looked up again by productId rather than taken from the entry in hand. With a
    // duplicate productId, both definitions would therefore carry the first entry's SKU.
    for (const InAppProduct& product : catalogue.inAppProducts)
        definitions.push_back({product.productId, catalogue.GetProductSKU(product.productId),
                               static_cast<AppStore::ProductType>(product.ProductType)});
    return definitions;
}

// Unknown ids are logged and give 0, which no entry of TIERS uses, so a caller can tell a miss
// from a real tier.
int BillingManager::GetTier(const std::string& localId) {
    for (const auto& [id, tier] : TIERS)
        if (id == localId)
            return tier;
    QelLog::Error("Invalid ProductId: {}", localId);
    return 0;
}

Currency BillingManager::GetOrigRewardNumber(const std::string& localId) const {
    return AppConfig::GetOrigRewardNumber(localId);
}

// Starts from the configured reward and adds the running sale on top. Without a SaleManager
// instance the reward stays as configured, just as with excludeSale.
Currency BillingManager::GetRewardNumber(const std::string& localId, bool excludeSale) const {
    Currency reward = GetOrigRewardNumber(localId);
    if (!excludeSale && SaleManager::HasInstance())
        reward.AddGoldSale(SaleManager::Instance()->GetIAPSale());
    return reward;
}

// Works out how much more gold a coin product gives than its base, as a percentage of that base.
// With a base of 80 and a reward of 90, (90 - 80) * 100 / 80 is 12.5, which becomes 12 because
// nearbyint rounds halves to even in the default rounding mode. Ids that are not coin products
// give 0.
int BillingManager::GetDiscountPercentage(const std::string& localId, bool excludeSale) const {
    if (!IsCoinPurchase(localId)) {
        QelLog::Info("Unknown product id: {}", localId);
        return 0;
    }
    const int gold = GetRewardNumber(localId, excludeSale).Gold, base = GetBaseGems(localId);
    const float percentage = static_cast<float>(gold - base) * 100.0f / static_cast<float>(base);
    return static_cast<int>(std::nearbyint(percentage));
}

// Matches the game's own id, not the SKU. The answer points at the store's entry instead of a
// copy, so it must not outlive that entry.
const AppStore::Product* BillingManager::GetProductById(const std::string& localId) {
    for (const AppStore::Product& product : AppStore::Get().Products())
        if (product.definition.id == localId)
            return &product;
    return nullptr;
}

std::string BillingManager::GetPrice(const std::string& localId) {
    if (const AppStore::Product* product = GetProductById(localId))
        return product->priceText;
    QelLog::Error(" : Invalid sku:{}", localId);
    return {};
}

// The order matters: HasInstance comes first so that Instance is not asked for a manager that does
// not exist. An initialized store without products still counts as not connected.
bool BillingManager::IsBillingConnected() {
    return HasInstance() && Instance()->iapStoreListener.isInitialized() && !AppStore::Get().Products().empty();
}

int BillingManager::GetPack(const std::string& localId) {
    if (IsWelcomePack(localId))
        return static_cast<int>(PackType::WELCOME);
    if (localId == Ids::PREMIUM_PACK)
        return static_cast<int>(PackType::PREMIUM);
    if (localId == Ids::INDEPENDENCE_PACK)
        return static_cast<int>(PackType::INDEPENDENCE);
    if (localId == Ids::CHRISTMAS_PACK)
        return static_cast<int>(PackType::CHRISTMAS);
    return static_cast<int>(PackType::NONE);
}

bool BillingManager::IsWelcomePack(const std::string& localId) {
    return localId == Ids::WELCOME_PACK || localId == Ids::WELCOME_PACK_1;
}

// Covers the five gold sizes only; GetDiscountPercentage turns away whatever fails this test.
bool BillingManager::IsCoinPurchase(const std::string& localId) {
    return localId == Ids::GOLD_S || localId == Ids::GOLD_M || localId == Ids::GOLD_L || localId == Ids::GOLD_XL ||
           localId == Ids::GOLD_XXL;
}

std::optional<Payload> BillingManager::ParseReceipt(const std::string& receipt) {
    try {
        const Value whole = Json::Parse(receipt);
        const Value* payload = whole.Find("Payload");
        if (!payload)
            return std::nullopt;
        // Payload may be an object or a text that itself holds JSON, and such a text needs a
        // second parse before its fields can be read.
        return FromValue<Payload>(payload->IsText() ? Json::Parse(payload->AsText()) : *payload);
    } catch (const DataError&) {
        // A DataError from either parse or from the conversion ends here, so the caller sees the
        // same empty answer as for a receipt without Payload.
        return std::nullopt;
    }
}

} // namespace zorbel
