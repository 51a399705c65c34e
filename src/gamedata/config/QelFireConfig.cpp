/*
 * Answers typed configuration reads from the text that the remote service holds. The named
 * accessors go through `GetBool`, `GetLong` or `GetDouble` to `Read`, which parses and checks the
 * text and falls back on `defaultConfigValues` if the service has no answer or a bad one. Keys
 * without a built-in default go through `GetUnsetNumber` and `GetUnsetBool`, which skip that table
 * but share the same parsing, bounds and logging.
 */
#include "gamedata/config/QelFireConfig.h"

#include "foundation/QelLog.h"
#include "foundation/device/QelLibSetting.h"
#include "gamedata/config/QelFireConfigManager.h"
#include "gamedata/levels/GlobalData.h"
#include "platform/core/Format.h"
#include "platform/services/RemoteConfig.h"
#include "services/analytics/QelFire.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <set>

namespace zorbel {
namespace {

/// The most coins a price may be, and the most a multiplier may scale one by.
constexpr double MOST_COINS = 100'000;
constexpr double MOST_TIMES = 100;
/// The most levels between two adverts, and the most seconds.
constexpr double MOST_LEVELS_APART = 1'000;
// One full day.
constexpr double MOST_SECONDS_APART = 86'400;

/// What each number must lie within to make sense; a switch must be true or false.
const std::map<std::string_view, QelFireConfig::Bounds> BOUNDS{
    {QelFireConfig::Parameters::WILL_CHURN_STRATEGY, {0, 3}},
    {QelFireConfig::Parameters::WILL_BUY_STRATEGY, {0, 3}},
    {QelFireConfig::Parameters::SKILL_STRATEGY, {0, 3}},
    {QelFireConfig::Parameters::LEVELUP_STRATEGY_ID, {0, 7}},
    {QelFireConfig::Parameters::NEVERLAND_BOOSTER_PRICE, {1, MOST_COINS}},
    {QelFireConfig::Parameters::AD_LEVEL, {1, GlobalData::MAX_LEVEL}},
    {QelFireConfig::Parameters::AD_GAP, {0, MOST_SECONDS_APART}},
    {QelFireConfig::Parameters::REWARDED_AD_LEVEL, {1, GlobalData::MAX_LEVEL}},
    {QelFireConfig::Parameters::MATCHLESS_THRESHOLD, {0, MOST_LEVELS_APART}},
    // In thousandths.
    {QelFireConfig::Parameters::CONTINUE_PRICE_MULTI, {1, MOST_TIMES * 1000}},
    {QelFireConfig::Parameters::ADD_ARROW_LENGTH, {0, 100}},
    {QelFireConfig::Parameters::SHARE_APPERANCE_PERCENTAGE, {0, 100}},
    {QelFireConfig::Parameters::BOOST_PRICE_MULTIPLIER, {std::numeric_limits<float>::min(), MOST_TIMES}},
    {QelFireConfig::GIFT_LEVEL_KEY, {1, GlobalData::MAX_LEVEL}},
    {QelFireConfig::WHEEL_LEVEL_KEY, {1, GlobalData::MAX_LEVEL}},
    {QelFireConfig::INTERSTITIAL_1_49_KEY, {0, MOST_LEVELS_APART}},
    {QelFireConfig::INTERSTITIAL_50_299_KEY, {0, MOST_LEVELS_APART}},
    {QelFireConfig::INTERSTITIAL_300_KEY, {0, MOST_LEVELS_APART}},
};

// Until the defaults are registered, an empty text means that the service has nothing for the key,
// and the caller quietly takes the built-in value. Afterwards an empty text goes on to be parsed,
// and is logged if it does not read as the type. The service is not asked for the key before
// `QelFire` is ready.
bool ServiceAnswers(const std::string& key) {
    return QelFire::IsReady() &&
           (QelFireConfigManager::areDefaultsRegistered || !RemoteConfig::Get().GetString(key).empty());
}

/// A bad value is read at every use, so it is logged once for each key and text.
void ReportBad(std::string_view key, const std::string& text, std::string_view reason) {
    // Allocated once and never destroyed, so a read during shutdown, from the destructor of some
    // static object, still finds a live set.
    static auto& reported = *new std::set<std::pair<std::string, std::string>>;
    const bool hasDefault =
        std::ranges::any_of(QelFireConfig::defaultConfigValues, [&](const auto& entry) { return entry.first == key; });
    // `emplace` reports an insertion only the first time a pair is seen. A key whose bad text
    // changes to another bad text is therefore logged again.
    if (reported.emplace(key, text).second)
        QelLog::Error("The remote value of \"{}\" ({:.40}) {}, so it {}", key,
                      text.empty() ? "empty" : "\"" + text + "\"", reason,
                      hasDefault ? "keeps its built-in default" : "is taken as unset");
}

template <class T>
std::optional<T> ReadText(std::string_view key, const std::string& text) {
    // The type asked for decides the rules, not the look of the text: "25.5" is fine for a float
    // but refused for a whole number, and "1" is parsed as a truth value when a bool is wanted.
    if constexpr (std::is_same_v<T, bool>) {
        const auto truth = ParseBool(text);
        if (!truth)
            ReportBad(key, text, "is not true or false");
        return truth;
    } else {
        // Whole numbers are parsed as doubles too, so they are exact only up to 2^53, far above
        // the limits in `BOUNDS`.
        const auto number = ParseDouble(text);
        const bool whole = std::is_integral_v<T>;
        if (!number || (whole && *number != std::trunc(*number))) {
            ReportBad(key, text, whole ? "is not a whole number" : "is not a number");
            return std::nullopt;
        }
        // Both limits are themselves allowed, and a key with no row is not limited. The lower
        // limit of the boost multiplier is the smallest normal positive float, which keeps out
        // zero and negative prices.
        if (const auto bounds = BOUNDS.find(key);
            bounds != BOUNDS.end() && (*number < bounds->second.low || *number > bounds->second.high)) {
            ReportBad(key, text, fmt::format("is not within {} and {}", bounds->second.low, bounds->second.high));
            return std::nullopt;
        }
        // Converting a double that does not fit into a 64-bit integer is undefined behaviour. The
        // clamp stays just inside that range and matters for keys without bounds.
        return static_cast<T>(std::clamp(*number, -9e18, 9e18));
    }
}

template <class T>
T BuiltIn(const std::string& key, T fallback) {
    // The type has to match exactly, with no conversion: asking for a float where the table holds
    // an integer ends in the error below and the fallback.
    for (const auto& [name, value] : QelFireConfig::defaultConfigValues)
        if (name == key && std::holds_alternative<T>(value))
            return std::get<T>(value);
    QelLog::Error("Invalid defaultConfigValues for {}", key);
    return fallback;
}

template <class T>
T Read(const std::string& key, T fallback) {
    // For "ad_level", with 11 built in and a fallback of 0: no answer gives 11, "15" gives 15, "0"
    // is below its lower bound and gives 11, and "None" gives 0.
    if (!ServiceAnswers(key))
        return BuiltIn(key, fallback);
    const std::string text = RemoteConfig::Get().GetString(key);
    // This test comes before the parsing, or the deliberate "None" would be logged as a bad value
    // and give the built-in default.
    if (text == QelFireConfig::DUMMY_VALUE)
        return fallback;
    const auto value = ReadText<T>(key, text);
    return value ? *value : BuiltIn(key, fallback);
}

} // namespace

// The type held in each row is the one its accessor must ask for, hence the explicit integers and
// the float. These values do not pass through `BOUNDS`. Both tables are filled during start-up, so
// a static initialiser in another file must not read the configuration.
const std::vector<std::pair<std::string_view, QelFireConfig::DefaultValue>> QelFireConfig::defaultConfigValues{
    {Parameters::PREDICTED_CHURN, false},
    {Parameters::PREDICTED_BUY, false},
    {Parameters::WILL_CHURN_STRATEGY, std::int64_t{3}},
    {Parameters::WILL_BUY_STRATEGY, std::int64_t{1}},
    {Parameters::SKILL_STRATEGY, std::int64_t{3}},
    {Parameters::LEVELUP_STRATEGY_ID, std::int64_t{2}},
    {Parameters::ENABLE_NEVERLAND, true},
    {Parameters::ENABLE_TOURNEY_NEW, true},
    {Parameters::ENABLE_ICERUSH, false},
    {Parameters::ENABLE_LIVE_OPS, true},
    {Parameters::NEVERLAND_BOOSTER_PRICE, std::int64_t{25}},
    {Parameters::NEVERLAND_SHOW_AD, false},
    {Parameters::MAX_LIFE_INCREASE_NEW, false},
    {Parameters::INFINITE_NEVERLAND_TICKET, false},
    {Parameters::AD_LEVEL, std::int64_t{11}},
    {Parameters::AD_GAP, std::int64_t{100}},
    {Parameters::REWARDED_AD_LEVEL, std::int64_t{21}},
    {Parameters::ENABLE_PLAYER_HELPER, false},
    {Parameters::MATCHLESS_THRESHOLD, std::int64_t{5}},
    {Parameters::CONTINUE_PRICE_MULTI, std::int64_t{1000}},
    {Parameters::ENABLE_SEASONS, false},
    {Parameters::ADD_ARROW_LENGTH, std::int64_t{0}},
    {Parameters::ENABLE_DIE_DELAY, true},
    {Parameters::USER_STUCK_FROM_DAYS_EXTRA_BALLS, true},
    {Parameters::ENABLE_LANTERN, true},
    {Parameters::SHARE_APPERANCE_PERCENTAGE, std::int64_t{10}},
    {Parameters::FORCE_CONVERT_INTERSTITIAL, true},
    {Parameters::CAN_SHOW_LEVEL_RATING, false},
    {Parameters::BOOST_PRICE_MULTIPLIER, 1.0f},
    {Parameters::USE_EVENT_SCHEDULER, true},
    {Parameters::ENABLE_MULTIPLAYER_RACE, true},
    {Parameters::ENABLE_RAID_V2, true},
    {Parameters::FORCE_ATT_ALERT, true},
    {Parameters::ENABLE_NOTIFY_TRACKING, true},
    {Parameters::ENABLE_BONUS_LEVELS, true},
    {Parameters::ENABLE_WAGER_EVENT, true},
    {Parameters::ENABLE_INTERNETWARNING, true},
    {Parameters::ENABLE_LOVETALES, true},
    {Parameters::ENABLE_EVENT_RATING, false},
    {Parameters::ENABLE_DOWNLOAD_AND_PLAY_VIDEO, true},
};

// The type of the default selects the version of `Read`, here and in the two getters below.
bool QelFireConfig::GetBool(const std::string& key, bool defaultVal) {
    return Read(key, defaultVal);
}

std::int64_t QelFireConfig::GetLong(const std::string& key, std::int64_t defaultVal) {
    return Read(key, defaultVal);
}

// Works in float despite its name, and so finds only the float rows of the table.
float QelFireConfig::GetDouble(const std::string& key, float defaultVal) {
    return Read(key, defaultVal);
}

// Asks the service directly, without `ServiceAnswers`. An empty text gives 0 without a log entry;
// `DUMMY_VALUE` has no special meaning here and is parsed like any other text.
std::int64_t QelFireConfig::GetUnsetNumber(std::string_view key) {
    const std::string text = RemoteConfig::Get().GetString(key);
    return text.empty() ? 0 : ReadText<std::int64_t>(key, text).value_or(0);
}

bool QelFireConfig::GetUnsetBool(std::string_view key) {
    const std::string text = RemoteConfig::Get().GetString(key);
    return !text.empty() && ReadText<bool>(key, text).value_or(false);
}

// Looks only at the remote text, so it can be true for a key whose getter still answers with a
// built-in default.
bool QelFireConfig::IsDummyStrValue(const std::string& key) {
    const std::string text = RemoteConfig::Get().GetString(key);
    return text.empty() || text == DUMMY_VALUE;
}

float QelFireConfig::CONTINUE_PRICE_MULTI() {
    constexpr float THOUSANDTHS = 1000;
    // The bounds of the key are much wider than this range, so the clamp does real work: 1250
    // gives 1.25, while 2000 is accepted as a value and then held to 1.5.
    return Clamp(static_cast<float>(GetLong(Parameters::CONTINUE_PRICE_MULTI)) / THOUSANDTHS, 0.5f, 1.5f);
}

bool QelFireConfig::ENABLE_DIE_DELAY() {
    // On Amazon the delay is off whatever the service says, and the key is not even read.
    return !QelLibSetting::IsAmazon() && GetBool(Parameters::ENABLE_DIE_DELAY);
}

std::string QelFireConfig::ToConfigString() {
    // The numbers in braces are positions in the argument list, so text and arguments must change
    // together. Every value is read afresh, which can log bad ones.
    return Format("PREDICTED_CHURN={0}, PREDICTED_BUY={1}, PREDICTED_BUY={2}, WILL_CHURN_STRATEGY={3}, "
                  "WILL_BUY_STRATEGY={4},ENABLE_NEVERLAND={5}, ENABLE_TOURNEY+NEW={6}, LEVELUP_STRATEGY_ID={7}, "
                  "NEVERLAND_BOOSTER_PRICE={8}, NEVERLAND_SHOW_AD ={9}, MAX_LIFE_INCREASE_NEW={10}, "
                  "INFINITE_NEVERLAND_TICKET={11}, SKILL_STRATEGY={12}, AD_LEVEL={13}, ENABLE_ICERUSH={14}, "
                  "ENABLE_PLAYER_HELPER={15}, CONTINUE_PRICE_MULTI = {16},ADD_ARROW_LENGTH={17}",
                  PREDICTED_CHURN(), PREDICTED_BUY(), PREDICTED_BUY(), WILL_CHURN_STRATEGY(), WILL_BUY_STRATEGY(),
                  ENABLE_NEVERLAND(), ENABLE_TOURNEY_NEW(), LEVELUP_STRATEGY_ID(), NEVERLAND_BOOSTER_PRICE(),
                  NEVERLAND_SHOW_AD(), MAX_LIFE_INCREASE_NEW(), INFINITE_NEVERLAND_TICKET(), SKILL_STRATEGY(),
                  AD_LEVEL(), ENABLE_ICERUSH(), ENABLE_PLAYER_HELPER(), CONTINUE_PRICE_MULTI(), ADD_ARROW_LENGTH());
}

} // namespace zorbel
