#pragma once

#include "foundation/QelSingleton.h"
#include "store/piggy/GoldPiggyBankModel.h"

#include <array>
#include <optional>

namespace zorbel {

class Scene;
enum class LoadMode;

/// The piggy bank, which won levels fill and a purchase empties into the wallet. The first one is free and nearly
/// full, to show how it works. A paid one holds 250 coins, can be bought from half of that, and once full is offered
/// for an hour, then four more times at least four hours apart, before it closes for a day and an empty one follows.
class GoldPiggyBankManager : public QelSingletonUpdater<GoldPiggyBankManager> {
public:
    static constexpr const char* PIGGY_READY_KEY = "GoldPiggyBankManager.IsPiggyReady";
    static constexpr const char* PIGGY_FINAL_OFFER_READY_KEY = "GoldPiggyBankManager.IsPiggyFinalOfferReady";
    static constexpr const char* PIGGY_BANK_MODEL_KEY = "GoldPiggyBankManager.PiggyBankModel";
    static constexpr const char* PIGGY_BANK_NOTIFICATION_ID_KEY = "GoldPiggyBankManager.NotificationId";
    static constexpr const char* PIGGY_BANK_TUTORIAL = "GoldPiggyBankManager.Tutorial";
    static constexpr const char* PIGGY_BANK_DEAL_SHOW_LEVEL_KEY = "GoldPiggyBankManager.DealShowLevel";
    static constexpr float BANK_CLOSE_DURATION_HOUR = 24;
    static constexpr float BANK_NEXT_OFFER_DURATION_HOUR = 4;
    static constexpr float EXPIRE_DURATION_HOUR = 1;
    /// The offers after the first hour that close with a wait of four hours; the next closing finishes the piggy.
    static constexpr int LAST_CHANCE_OFFERS = 3;

    /// After every breaking of a piggy, bought or free.
    static inline Event<> OnPiggyBankPurchased;

    /// What the last win put in.
    int CoinsToAddAfterGameWin = 0;
    std::optional<GoldPiggyBankModel> piggyBankModel;
    int notificationId = -1;
    /// The coins of a win by its stars.
    std::array<int, 3> coinsToAdd{2, 3, 6};
    /// How often the deal was shown in this run.
    int specialDealShowCounter = 0;

    static bool IsBankOpen();
    static bool IsUnlocked();
    bool CanShowPiggyUI() const;
    bool IsFreePiggyBank() const { return piggyBankModel && piggyBankModel->IsFree; }
    bool IsPiggyBankFull() const;
    bool IsClosingTimerStart() const { return piggyBankModel && piggyBankModel->HasWindow(); }
    bool IsExpired() const { return IsClosingTimerStart() && piggyBankModel->IsExpired(); }
    TimeSpan GetRemainingAvailability() const;
    bool IsFinalOfferSaw() const;
    bool IsTutorialShown() const;
    int CollectedCoin() const { return piggyBankModel ? piggyBankModel->Coins : 0; }
    int MaxCoinToCollect() const { return piggyBankModel ? piggyBankModel->MaxCoin : 0; }
    bool IsHighlightedForFull() const { return piggyBankModel && piggyBankModel->IsHighlightedForFull; }
    bool CanBreakPiggy() const;
    bool CanShowSpecialDeal() const;
    static bool IsLevelValidForSpecialDeal();

    void Init() override;
    void Save() override;

    void Check();
    void CreateNewPiggyBank(int startCoin, int maxCoin, bool free);
    void ResetCoinRewardOnNewGameStart() { CoinsToAddAfterGameWin = 0; }
    /// The coins that a win of so many stars puts in.
    int CoinsForWin(int stars) const;
    void AddCoinsOnGameWin(int stars);
    void AddCoins(int coins);
    void MultiplyCoinsOnAdSeen(float multiplier);
    void SetFullHighlight(bool show);
    /// Marks the first full piggy's hint as given; it shows nothing itself.
    void ShowTutorial();
    /// The free piggy was broken: its coins, and the first paid piggy in its place.
    void BreakFreePiggy();
    /// The piggy was bought, or broken for free; its coins go to the player when `rewardUser`. A piggy bought while
    /// none is in memory, as at start-up, is read from the store first, so that what was paid for is given.
    void OnPiggyPurchaseSuccess(bool rewardUser);
    /// A piggy pop-up was closed after the piggy's last hour.
    void CloseBank();
    void ScheduleNotification();

    void ShowPiggyBankUI(Ref<SceneObject> parent);
    void ShowPiggyBankDealUI(Ref<SceneObject> parent);
    void SetBoolForSpecialDealShown();
    void SetLevelWhenSpecialDealShown();

private:
    void OnDestroy() override;
    void OnSceneLoaded(Ref<Scene> scene, LoadMode mode);
    std::optional<GoldPiggyBankModel> ReadStoredModel() const;
};

} // namespace zorbel
