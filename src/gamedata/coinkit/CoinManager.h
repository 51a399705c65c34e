#pragma once

#include "platform/scene/Component.h"

#include <string>

namespace zorbel {

/// A stored count of coins under a key of its own. With the rest of this folder it is a kit for trying out a second
/// currency; the game's own coins are in `ItemManager`.
class BaseCoinManager : public Component {
public:
    static constexpr int INFINITE = 100'000;

    bool hasInfiniteCoins = false;
    int DEFAULT_STARTING_COINS = 10;
    std::string LOCAL_NUM_COINS_KEY;
    FIELDS(hasInfiniteCoins, DEFAULT_STARTING_COINS, LOCAL_NUM_COINS_KEY)

    Event<> NumCoinsChanged;

    void Initialize(int defaultCoins, const std::string& ppKey);
    void MyInitialize();
    void CheckCoins();

    int GetCoins() const { return numCoins; }
    /// Both ignore values below 1.
    void Add(int value);
    void Set(int value);
    /// False, with nothing changed, when there are too few.
    bool Subtract(int value);
    virtual void Save();

protected:
    void OnCreate() override { MyInitialize(); }

private:
    int numCoins = 0;
};

/// The kit's one shared count, made on first use. It is empty until `Initialize` is called.
class CoinManager : public BaseCoinManager {
public:
    static Ref<CoinManager> Instance();
    static bool HasInstance() { return !applicationIsQuitting && Instance(); }

    void Initialize();
    virtual void AppIsQuiting() {}

private:
    void OnCreate() override;
    void OnDestroy() override { OnQuit(); }
    void OnQuit() override;

    static inline Ref<CoinManager> _instance;
    static inline bool applicationIsQuitting = false;
};

} // namespace zorbel
