#pragma once

#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zorbel::test {

/// The player of the tests of a data folder: past level 50, with coins and boosts, on the map.
constexpr std::string_view PLAYER_ON_MAP = R"(greeters off
pref FirstTimeOpenApp 1
pref MaxUnlockedLevel 51
pref Gems 640
pref ppKeyBoostPurchased "{\"Bomb\":5,\"Fireball\":3,\"Magic\":2}"
pref HighScorePP 50
start
wait-for Buttons/Play 30
wait 1
tap Buttons/Play
wait-for Tabs/Map 30
wait 2
)";
/// What that player holds.
constexpr int PLAYER_LEVEL = 51, PLAYER_COINS = 640, PLAYER_BOMBS = 5, PLAYER_FIREBALLS = 3, PLAYER_MAGIC = 2;

/// Buys the store's small pouch from the map, and waits for the store's answer.
constexpr std::string_view BUY_SMALL_POUCH = R"(open Store/CoinTile
wait 0.3
tap CoinTile
wait 0.3
store buy
wait 3
)";
/// What the store's small pouch pays.
constexpr int SMALL_POUCH = 50;

/// How a `GameLife` runs.
struct LifeOptions {
    bool mayStop = false;
    std::optional<uid_t> user;
};

/// A life of the game in a process of its own, whose static state goes with it, on `folder`: it plays the script and
/// then hands the game to `check`, which adds what it finds wrong. A refusal to start counts as a fault unless
/// `mayStop`, and then the game's one line must name the folder. With `user`, the life runs as that user and group,
/// for whom file modes hold as they do for a player (they do not for root).
class GameLife {
public:
    using Check = std::function<void(std::vector<std::string>& faults)>;

    using Options = LifeOptions;

    GameLife(const std::filesystem::path& folder, std::string_view script, const Check& check, Options options = {});
    GameLife(const GameLife&) = delete;
    GameLife& operator=(const GameLife&) = delete;
    ~GameLife();

    /// Waits for the end, and answers what went wrong. A game that has not ended by then is taken to hang.
    std::vector<std::string> Faults();

private:
    /// Many times what a life takes on a busy machine.
    static constexpr int HANG_SECONDS = 120;

    pid_t child = -1;
    /// The child's report comes through a pipe, which a full disk or a folder it may not write cannot stop.
    int report = -1;
};

/// The user that tests play as where file modes must hold: nobody, unless the tests already run as a user of their own.
std::optional<uid_t> OrdinaryUser();

} // namespace zorbel::test
