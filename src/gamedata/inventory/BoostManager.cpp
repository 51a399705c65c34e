/*
 * Counts the player's boosts and keeps the selection for the coming level. Init reads both saved
 * maps and fills in missing kinds, after which AddBoost and SpendBoost change them, save, and
 * raise BoostChanged. BuyBoost takes coins through ItemManager before it adds anything. On a level
 * that introduces an in-level boost, reading, adding and spending all switch to a second stock
 * that Save leaves out. Selecting a boost costs nothing: MarkPreLevelBoostUsed later spends what
 * is selected, except for the one marked free.
 */
#include "gamedata/inventory/BoostManager.h"

#include "foundation/Constants.h"
#include "foundation/QelLog.h"
#include "foundation/storage/QelJsonConvert.h"
#include "foundation/time/UnbiasedTime.h"
#include "foundation/ui/widgets/QelToast.h"
#include "foundation/utility/QelExtensions.h"
#include "foundation/utility/QelRandom.h"
#include "gamedata/Extensions.h"
#include "gamedata/GameDataHooks.h"
#include "gamedata/config/AppConfig.h"
#include "gamedata/config/QelFireConfig.h"
#include "gamedata/inventory/ItemManager.h"
#include "gamedata/inventory/RewardSound.h"
#include "gamedata/levels/GlobalData.h"
#include "gamedata/progress/UnlockManager.h"
#include "localization/TextStrings.h"
#include "services/analytics/QelGoogleAnalytics.h"

#include <algorithm>

namespace zorbel {

COMPONENT(BoostManager);

namespace {

using enum BoostType;

constexpr float ADDED_TOAST_SECONDS = 4;

// Kinds without a price, such as the three timed ones, give nullopt, so GetOrigCost can tell a
// missing price from a price of zero.
std::optional<int> BasePrice(BoostType boost) {
    using Cost = AppConfig::BoostCost;
    switch (boost) {
    case Arrow: return Cost::ARROW;
    case DoubleScore: return Cost::DOUBLE_SCORE;
    case ThreeBubbles: return Cost::THREE_BUBBLE;
    case PlusBalls: return Cost::PLUS_BALLS;
    case Splash: return Cost::SPLASH;
    case ThunderBubble: return Cost::THUNDER_BUBBLE;
    case Bomb: return Cost::BOMB;
    case Magic: return Cost::MAGIC;
    case PeekUp: return Cost::PEEK;
    case Fireball: return Cost::FIREBALL;
    case Snake: return Cost::SNAKE;
    case Freeze: return Cost::FREEZE();
    case Parachute: return Cost::PARACHUTE();
    case SuperBomb: return Cost::SUPER_BOMB();
    case Sheild: return Cost::SHEILD();
    case DoubleCollectiable: return Cost::DOUBLE_KEY();
    default: return std::nullopt;
    }
}

std::optional<TextId> AddedText(BoostType boost) {
    switch (boost) {
    case Arrow: return TextId::ID_ADDED_ARROW;
    case ThreeBubbles: return TextId::ID_ADDED_THREE_BUBBLE;
    case PlusBalls: return TextId::ID_ADDED_PLUS_BALLS;
    case Splash: return TextId::ID_SPLASH_ADDED;
    case Bomb: return TextId::ID_ADDED_BOMB;
    case Magic: return TextId::ID_ADDED_MAGIC;
    case PeekUp: return TextId::ID_ADDED_PEEK;
    case Fireball: return TextId::ID_ADDED_FIREBALL;
    case Snake: return TextId::ID_ADDED_SNAKE;
    case Freeze: return TextId::ID_FREEZE_ADDED;
    case Parachute: return TextId::ID_PARACHUTE_ADDED;
    case SuperBomb: return TextId::ID_SUPER_BOMB_ADDED;
    case Sheild: return TextId::ID_SHIELD_ADDED;
    case DoubleCollectiable: return TextId::ID_DOUBLE_KEYS_ADDED;
    default: return std::nullopt;
    }
}

void ToastAdded(BoostType boost, int quantity) {
    const auto row = AddedText(boost);
    // ThunderBubble has no text on purpose and stays silent. Another kind without one is logged,
    // even when there is no toast to show it on, because this check comes first.
    if (!row && boost != ThunderBubble)
        QelLog::Error("{} : is not defined", EnumName(boost));
    if (!row || !QelToast::HasInstance())
        return;
    // The PlusBalls text takes a second number, the balls in each boost, so it needs its own call.
    const std::string text = boost == PlusBalls ? TextStrings::GetFmt(*row, quantity, AppConfig::PlusBallsCount)
                                                : TextStrings::GetFmt(*row, quantity);
    QelToast::Instance()->Show(text, ADDED_TOAST_SECONDS);
}

// Shared by TogglePreLevelBoost and IsPreLevelBoostActivated: a kind that is not a pre-level boost
// is logged and refused, so toggling cannot put it into the selection.
bool CheckPreLevel(BoostType boost) {
    if (Extensions::IsPreLevelBoost(boost))
        return true;
    QelLog::Error("Asking me to activate boost : {} before level started..", EnumName(boost));
    return false;
}

} // namespace

// Tries the saved stock first, then the copy that Prefs keeps, and as a last resort mends the
// saved stock entry by entry. The result never holds a negative count on the first and last of
// these paths.
BoostManager::Stock BoostManager::ReadStock() {
    // The game never stores a negative count.
    const auto isSound = [](const Stock& stock) {
        // An empty stock passes, so a player with nothing saved gets an empty map and Init fills
        // it.
        return std::ranges::none_of(stock, [](const auto& each) { return each.second < 0; });
    };
    Stock stock = QelJsonConvert::DeserializeObscuredPrefs<Stock>(PP_KEY, {}, isSound);
    if (isSound(stock))
        return stock;
    const auto soundCopy = [&](const Value& copied) {
        return copied.IsText() && isSound(QelJsonConvert::Deserialize<Stock>(copied.AsText()));
    };
    // The copy is tested before the repair is asked for, and the stock is read again only once
    // Repair reports success; otherwise the loop below deals with the values already read.
    if (soundCopy(Prefs::Copied(PP_KEY)) && Prefs::Repair(PP_KEY, "holds a negative count", soundCopy))
        return QelJsonConvert::DeserializeObscuredPrefs<Stock>(PP_KEY);
    // Without a sound copy, only the counts that do not make sense are lost.
    for (auto& [boost, count] : stock)
        if (count < 0) {
            QelLog::Error("The saved \"{}\" holds {} for {}, so it keeps its default: the last good copy holds no "
                          "sound count",
                          PP_KEY, count, EnumName(boost));
            count = 0;
        }
    return stock;
}

void BoostManager::Init() {
    boostPurchased = ReadStock();
    infiniteBoostPurchased =
        QelJsonConvert::DeserializeObscuredPrefs<decltype(infiniteBoostPurchased)>(PP_INFINITE_BOOST_KEY);
    // try_emplace leaves an existing entry alone, so a timed boost that is still running keeps its
    // stored end.
    for (const auto& [timed, applied] : TIMED_BOOSTS)
        infiniteBoostPurchased.try_emplace(timed);
    for (const BoostType boost : EnumValues<BoostType>()) {
        // Stored counts win here too. A kind that was not in the save starts at 0, or at 1 if it
        // is an endless-mode boost. Afterwards the map has an entry for each kind, which is why
        // Check can take an empty map to mean that Init has not run.
        boostPurchased.try_emplace(boost, Extensions::IsNeverlandBoost(boost) ? 1 : 0);
        tutorialBoostPurchased[boost] = 0;
    }
    BoostChanged.Raise();
    Scenes::loaded.AddOnce(this, &BoostManager::OnSceneLoaded);
}

void BoostManager::Check() {
    if (boostPurchased.empty())
        Init();
}

void BoostManager::Save() {
    QelJsonConvert::SerializeObscuredPrefs(PP_KEY, boostPurchased);
    QelJsonConvert::SerializeObscuredPrefs(PP_INFINITE_BOOST_KEY, infiniteBoostPurchased);
}

// Deletes only the stored counts. The map in memory and the timed boosts stay, so a later Save
// writes the counts again.
void BoostManager::ResetBoosters() {
    Prefs::DeleteKey(PP_KEY);
}

void BoostManager::OnEnable() {
    PreLevelBallsWon.AddOnce(this, &BoostManager::RewardPreLevelPlusBalls);
}

void BoostManager::OnDisable() {
    PreLevelBallsWon.RemoveAll(this);
}

void BoostManager::OnSceneLoaded(Ref<Scene> scene, LoadMode /*mode*/) {
    if (scene->index == Constants::Levels::MENU || scene->index == Constants::Levels::CHRISTMAS_MENU)
        ClearSelectedBooster();
    // Applies to each scene, not just the menus, so no routine started on this object runs on into
    // the next scene.
    StopAllRoutines();
}

// Stock

bool BoostManager::IsGameTutorial(BoostType boost) const {
    return Constants::Levels::IsGame() && Extensions::IsGameplayBoost(boost) &&
           UnlockManager::ToUnlockBoost(GlobalData::Level, true) == boost;
}

// GetBoostCount makes the same choice for itself because it is const. The two must agree, or
// SpendBoost would test one stock and take from the other.
BoostManager::Stock& BoostManager::StockOf(BoostType boost) {
    return IsGameTutorial(boost) ? tutorialBoostPurchased : boostPurchased;
}

int BoostManager::GetBoostCount(BoostType myBoost) const {
    const Stock& stock = IsGameTutorial(myBoost) ? tutorialBoostPurchased : boostPurchased;
    const auto count = stock.find(myBoost);
    // A kind without an entry counts as 0, and looking it up does not add one.
    return count == stock.end() ? 0 : count->second;
}

void BoostManager::AddBoost(BoostType boost, int quantity, bool showToast, ReasonLabel reasonLabel, bool playAudio,
                            int /*price*/) {
    QelGoogleAnalytics::Instance()->SendEventHit(Constants::Analytics::Currency::BOOST, EnumName(boost),
                                                 EnumName(reasonLabel), quantity);
    if (QelExtensions::Contains(TIMED_BOOSTS | std::views::keys, boost)) {
        DateTime& end = infiniteBoostPurchased[boost];
        // Time is added to whichever is later, the current end or now. With 10 minutes left,
        // adding 30 gives 40; if the boost ended an hour ago, adding 30 gives 30 from now.
        end = std::max(end, UtcNow()).AddMinutes(quantity);
    } else {
        StockOf(boost)[boost] += quantity;
    }
    // The coins that paid for it are stored already.
    Save();
    if (showToast)
        ToastAdded(boost, quantity);
    if (playAudio)
        PlayRewardSound(&BaseManager::SFXReward::boostAdded);
    // Raised last, so listeners that ask for the count see the new one, already saved.
    BoostChanged.Raise();
}

bool BoostManager::SpendBoost(BoostType boost, const std::string& /*reasonLabel*/) {
    // Testing for at least 1 keeps the count from going below zero, and guarantees that the entry
    // decremented below exists.
    if (GetBoostCount(boost) < 1)
        return false;
    QelLog::Info("Awarding boost: {}", EnumName(boost));
    --StockOf(boost)[boost];
    Save();
    BoostChanged.Raise();
    return true;
}

bool BoostManager::BuyBoost(BoostType boost, int quantity, int price) {
    // A price of 0 stands only if IsUnlocked agrees; otherwise the full price is charged. At a
    // cost of 50 each, three boosts offered for 0 cost 150. Where 0 stands, TrySpendGems accepts
    // it without touching the coins.
    if (price == 0 && !Extensions::IsUnlocked(boost, true)) {
        QelLog::Error("Price is zero");
        price = GetOrigCost(boost) * quantity;
    }
    // Coins go first: if they do not suffice, neither the balance nor the stock has changed. The
    // label joins the two enum names, so analytics can tell which boost was bought.
    if (!ItemManager::Instance()->TrySpendGems(price, EnumName(boost) + EnumName(ReasonLabel::BoostBuy)))
        return false;
    AddBoost(boost, quantity, false, ReasonLabel::Purchased);
    return true;
}

int BoostManager::GetOrigCost(BoostType myBoost) const {
    const auto price = BasePrice(myBoost);
    if (!price)
        QelLog::Error("Asking cost for unknown boost: {}", EnumName(myBoost));
    // A base price of 30 with a multiplier of 1.5 gives 45. A kind without a price has been logged
    // above and comes out as 0.
    return RoundToInt(QelFireConfig::BOOST_PRICE_MULTIPLIER() * static_cast<float>(price.value_or(0)));
}

TimeSpan BoostManager::GetTimeRemainingForInfiniteBoost(BoostType boost) const {
    const auto end = infiniteBoostPurchased.find(boost);
    // A kind without an entry gives zero and one that has run out gives a negative span, so
    // callers should test for a value above zero.
    return end == infiniteBoostPurchased.end() ? TimeSpan::Zero() : end->second - UtcNow();
}

DateTime BoostManager::UtcNow() const {
    return UnbiasedTime::UtcNow();
}

// Selection

bool BoostManager::IsSelected(BoostType boost) const {
    return QelExtensions::Contains(preLevelBoosts, boost);
}

void BoostManager::TogglePreLevelBoost(BoostType boost, bool /*addBack*/) {
    if (!CheckPreLevel(boost))
        return;
    if (IsSelected(boost)) {
        std::erase(preLevelBoosts, boost);
    } else {
        // The selection holds one class at a time, so finding any endless-mode boost tells the
        // class of the whole. With two ordinary boosts selected, choosing an endless-mode one
        // compares false with true, clears both and leaves only the new one. An empty selection
        // loses nothing by being cleared.
        if (std::ranges::any_of(preLevelBoosts, Extensions::IsNeverlandBoost) != Extensions::IsNeverlandBoost(boost))
            preLevelBoosts.clear();
        preLevelBoosts.push_back(boost);
    }
    BoostChanged.Raise();
}

bool BoostManager::IsPreLevelBoostActivated(BoostType boost) const {
    return CheckPreLevel(boost) && IsSelected(boost);
}

bool BoostManager::IsFreeBoost(BoostType boostType) const {
    // The mark alone is not enough, as deselecting a boost through TogglePreLevelBoost leaves
    // freePreLevelBooster set.
    return boostType == freePreLevelBooster && IsSelected(boostType);
}

void BoostManager::AddFreeAwardedBoost(BoostType freeBoostType) {
    // Toggling a boost that is already selected would deselect it, so it stays as it is and is not
    // marked free.
    if (IsSelected(freeBoostType))
        return;
    freePreLevelBooster = freeBoostType;
    TogglePreLevelBoost(freeBoostType);
}

void BoostManager::MarkPreLevelBoostUsed() {
    // A copy, as spending announces itself to screens that may change the selection.
    for (const BoostType boost : std::vector(preLevelBoosts))
        if (boost != freePreLevelBooster)
            SpendBoost(boost);
    // Cleared only after the loop, which needs the mark to know which boost to skip.
    freePreLevelBooster = None;
}

void BoostManager::ClearSelectedBooster() {
    if (preLevelBoosts.empty())
        return;
    preLevelBoosts.clear();
    // The mark goes with the selection, so the same kind chosen again later is paid for.
    freePreLevelBooster = None;
}

void BoostManager::CheckForValidBoost(bool checkForNeverlandboost) {
    const auto isOfOtherClass = [&](BoostType boost) {
        return Extensions::IsNeverlandBoost(boost) != checkForNeverlandboost;
    };
    // Must come before the erase below: IsFreeBoost looks in the selection, and once the boost is
    // gone from there the mark would stay behind.
    if (IsFreeBoost(freePreLevelBooster) && isOfOtherClass(freePreLevelBooster))
        freePreLevelBooster = None;
    std::erase_if(preLevelBoosts, isOfOtherClass);
}

bool BoostManager::IsUsable(BoostType boost) const {
    if (!Extensions::IsUnlockAndActive(boost) || IsSelected(boost))
        return false;
    // Only in-level boosts can be loaded. If the hook is not set, none counts as loaded.
    return !(Extensions::IsGameplayBoost(boost) && GameDataHooks::isBoostBallLoaded &&
             GameDataHooks::isBoostBallLoaded(boost));
}

BoostType BoostManager::GetRandomBoost(std::vector<BoostType>& boosterList) const {
    // This works on the caller's own list, which afterwards holds just the usable kinds in
    // shuffled order.
    std::erase_if(boosterList, [this](BoostType boost) { return !IsUsable(boost); });
    QelExtensions::Shuffle(boosterList);
    return boosterList.empty() ? None : QelRandom::pickRandom(boosterList);
}

} // namespace zorbel
