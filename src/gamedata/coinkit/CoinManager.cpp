/*
 * Keeps a coin count in Prefs and raises NumCoinsChanged whenever it is loaded or saved. Add goes
 * through Set, and both Set and Subtract end in Save, so storage and listeners follow their
 * changes. CoinManager wraps this in one shared object that Instance finds or makes and that is
 * kept across scene loads.
 */
#include "gamedata/coinkit/CoinManager.h"

#include "foundation/QelLog.h"
#include "platform/storage/Prefs.h"

namespace zorbel {

COMPONENT(BaseCoinManager);
COMPONENT(CoinManager);

void BaseCoinManager::Initialize(int defaultCoins, const std::string& ppKey) {
    DEFAULT_STARTING_COINS = defaultCoins;
    // The key must be in place before MyInitialize reads under it.
    LOCAL_NUM_COINS_KEY = ppKey;
    MyInitialize();
}

void BaseCoinManager::MyInitialize() {
    numCoins = Prefs::GetInt(LOCAL_NUM_COINS_KEY, DEFAULT_STARTING_COINS);
    NumCoinsChanged.Raise();
}

void BaseCoinManager::CheckCoins() {
    if (!hasInfiniteCoins)
        return;
    // Changes memory only: without a Save, the stored count outlasts infinite mode.
    numCoins = INFINITE;
    NumCoinsChanged.Raise();
}

void BaseCoinManager::Add(int value) {
    if (hasInfiniteCoins)
        QelLog::Dbg("Infinite coins: Not adding any coins");
    else if (value >= 1)
        Set(numCoins + value);
}

void BaseCoinManager::Set(int value) {
    if (hasInfiniteCoins) {
        QelLog::Dbg("Infinite coins: Not etting any coins");
    } else if (value >= 1) {
        numCoins = value;
        Save();
    }
}

bool BaseCoinManager::Subtract(int value) {
    if (hasInfiniteCoins)
        return true;
    if (numCoins < value)
        return false;
    numCoins -= value;
    Save();
    return true;
}

void BaseCoinManager::Save() {
    Prefs::SetInt(LOCAL_NUM_COINS_KEY, numCoins);
    NumCoinsChanged.Raise();
}

Ref<CoinManager> CoinManager::Instance() {
    if (applicationIsQuitting) {
        QelLog::Error(
            "CoinManager [Qel.Singleton] is already destroyed. Returning null. Please check HasInstance first "
            "before accessing instance in destructor.");
        return nullptr;
    }
    if (!_instance)
        _instance = SceneObject::FindComponent<CoinManager>();
    if (!_instance)
        _instance = SceneObject::Create("CoinManager [Qel.SingleTon]")->AddComponent<CoinManager>();
    return _instance;
}

void CoinManager::Initialize() {
    constexpr int STARTING_COINS = 10;
    BaseCoinManager::Initialize(STARTING_COINS, "SampleCoinManagerKey");
}

void CoinManager::OnCreate() {
    // A second copy removes its whole object. `_instance` still points to the first, so the copy's
    // OnQuit returns early.
    if (_instance && _instance != this) {
        QelLog::Info("{} : Destroying double instance.", Owner().name);
        Destroy(Owner());
        return;
    }
    _instance = this;
    KeepAcrossLoads(Owner());
}

void CoinManager::OnQuit() {
    if (_instance != this || applicationIsQuitting)
        return;
    // Runs before the flag is set, so an override can still reach Instance. The flag then keeps a
    // quit followed by a destroy from running this twice.
    AppIsQuiting();
    applicationIsQuitting = true;
}

} // namespace zorbel
