#pragma once

#include "foundation/QelSingleton.h"
#include "gamedata/inventory/BoostType.h"
#include "gamedata/inventory/ReasonLabel.h"
#include "platform/core/DateTime.h"
#include "platform/scene/Event.h"
#include "platform/scene/Scenes.h"

#include <array>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace zorbel {

/// The player's boosts: the stock of each kind, the timed ones, and the selection for the next level, which it hands
/// over when that level starts. The level that introduces an in-level boost has a separate stock of it, which is never
/// stored.
class BoostManager : public QelSingleton<BoostManager> {
public:
    static constexpr const char* PP_KEY = "ppKeyBoostPurchased";
    static constexpr const char* PP_INFINITE_BOOST_KEY = "ppKeyInfiniteBoostPurchased";
    /// The size of the free pack on the level that introduces a boost.
    static constexpr int FREE_INGAME_BOOST_COUNT = 2;
    static constexpr int FREE_PRELEVEL_BOOST_COUNT = 2;

    /// Raised after each change of the stock or the selection.
    static inline Event<> BoostChanged;
    static inline Event<BoostType> CrownRushPowerupAwarded;
    /// Raised when the pre-level video of extra balls pays (the offer names it `RewardPlusBubblesPowerup`).
    static inline Event<> PreLevelBallsWon;

    /// Selected for the next level, in the order they were chosen.
    std::vector<BoostType> preLevelBoosts;
    /// The one selected boost that will not be paid for.
    BoostType freePreLevelBooster = BoostType::None;

    // Stock

    int GetBoostCount(BoostType myBoost) const;
    /// For a timed kind the quantity is minutes.
    void AddBoost(BoostType boost, int quantity = 1, bool showToast = false,
                  ReasonLabel reasonLabel = ReasonLabel::Unknown, bool playAudio = true, int price = 0);
    /// False when none is held.
    bool SpendBoost(BoostType boost, const std::string& reasonLabel = "Unknown");
    /// False when the coins do not suffice. Only the boost that the level introduces can be had for a price of 0.
    bool BuyBoost(BoostType boost, int quantity, int price);
    /// The price of one, after the remote multiplier.
    int GetOrigCost(BoostType myBoost) const;
    /// Negative once it is over.
    TimeSpan GetTimeRemainingForInfiniteBoost(BoostType boost) const;
    /// Whether the level being played introduces this in-level boost.
    bool IsGameTutorial(BoostType boost) const;
    DateTime UtcNow() const;

    // Selection

    /// Ordinary and endless-mode boosts are never selected together: choosing one class drops the other.
    void TogglePreLevelBoost(BoostType boost, bool addBack = false);
    bool IsPreLevelBoostActivated(BoostType boost) const;
    /// Among the pre-level boosts chosen for the coming level.
    bool IsSelected(BoostType boost) const;
    bool IsAnyPreLevelBoostActivated() const { return !preLevelBoosts.empty(); }
    bool IsFreeBoost(BoostType boostType) const;
    void AddFreeAwardedBoost(BoostType freeBoostType);
    /// Takes the selection out of the stock; it stays selected until it is handed over.
    void MarkPreLevelBoostUsed();
    void ClearSelectedBooster();
    /// Keeps only the endless-mode boosts, or only the others.
    void CheckForValidBoost(bool checkForNeverlandboost);
    /// Removes from the list what is locked, selected or loaded, and picks one of the rest; None if nothing is left.
    BoostType GetRandomBoost(std::vector<BoostType>& boosterList) const;

    // Level start

    void LevelStarted(float spawnDelay = 0.25f, bool isNormalLevel = true);
    Routine AwardPreLevelBoosters(float spawnDelay);
    Routine AwardNeverlandBoosters(float spawnDelay);
    Routine AwardCrownRushBoosters(float spawnDelay);
    void RewardPreLevelPlusBalls();
    void AwardMagicBubble();
    void AwardBomb();

    void Init() override;
    void Save() override;
    void ResetBoosters();
    /// Sets the stock up if that has not happened yet.
    void Check();

private:
    using Stock = std::map<BoostType, int>;

    /// Each timed kind with the boost that it gives to every level.
    static constexpr std::array TIMED_BOOSTS{std::pair(BoostType::Infinite_Splash, BoostType::Splash),
                                             std::pair(BoostType::Infinite_ThunderBubble, BoostType::ThunderBubble),
                                             std::pair(BoostType::Infinite_Arrow, BoostType::Arrow)};

    void OnEnable() override;
    void OnDisable() override;
    void OnSceneLoaded(Ref<Scene> scene, LoadMode mode);
    Stock& StockOf(BoostType boost);
    static Stock ReadStock();
    bool IsUsable(BoostType boost) const;
    void SelectTimedBoosts();
    void AwardAndPress(BoostType boost);

    Stock boostPurchased;
    Stock tutorialBoostPurchased;
    /// When each timed boost ends.
    std::map<BoostType, DateTime> infiniteBoostPurchased;
    /// The timed boosts have yet to be added to the level that is starting.
    bool passRewardsPending = true;
};

} // namespace zorbel
