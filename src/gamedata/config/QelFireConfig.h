/*
 * Names every remote key and gives most of them a typed accessor. An accessor passes its key from
 * `Parameters` to one of three getters, which settle between the remote text, the built-in table
 * and the caller's default. The class holds no changing state, so two reads of one key can differ
 * if the service receives new values in between; code that needs one consistent value should read
 * it once and keep it.
 */
#pragma once

#include "platform/core/Enum.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace zorbel {

/// The tuning values and feature switches that can change without a new build. Nothing is cached: each read asks the
/// remote-configuration service, or the built-in table while the service is not ready.
class QelFireConfig {
public:
    // The strategies are sets of bits; test them with `Has`.
    MEMBER_ENUM(WillChurnStrategy, None, GiveGift, AwardBalls);
    // Counted from 0 in the order listed, the names after `None` are the bits 1 and 2. A further
    // name would get 3, which is both bits together, so it would need an explicit 4 instead.
    MEMBER_ENUM(WillBuyStrategy, None, NoAds, ShowBuyPopup);
    // The two bits are independent and may both be set.
    MEMBER_ENUM(SkillStrategy, None, Add, Subtract);

    // Both arguments must be of the same enum, so a bit of one strategy cannot be tested against
    // another by mistake.
    template <class Strategy>
    static constexpr bool Has(Strategy strategy, Strategy bit) {
        // A value of 3 has both bits, as 3 & 1 and 3 & 2 are not zero; a value of 1 lacks the
        // second, as 1 & 2 is 0. Testing for `None` is false for every value, so compare with ==
        // for that.
        return (static_cast<int>(strategy) & static_cast<int>(bit)) != 0;
    }

    /// The keys, spelt as the service knows them.
    struct Parameters {
        static constexpr const char* PREDICTED_CHURN = "predicted_churn";
        static constexpr const char* PREDICTED_BUY = "predicted_buy";
        static constexpr const char* WILL_CHURN_STRATEGY = "will_churn_strategy";
        static constexpr const char* WILL_BUY_STRATEGY = "will_buy_strategy";
        static constexpr const char* SKILL_STRATEGY = "skill_strategy";
        static constexpr const char* LEVELUP_STRATEGY_ID = "levelup_strategy_id";
        static constexpr const char* ENABLE_NEVERLAND = "enable_neverland";
        static constexpr const char* ENABLE_TOURNEY_NEW = "enable_tourney_new";
        // The text carries a version suffix that the constant's name lacks; the service is asked
        // for the text.
        static constexpr const char* ENABLE_ICERUSH = "enable_icerush_V2";
        static constexpr const char* ENABLE_LIVE_OPS = "enable_liveops_V2";
        static constexpr const char* NEVERLAND_BOOSTER_PRICE = "neverland_booster_price";
        static constexpr const char* NEVERLAND_SHOW_AD = "neverland_show_ad";
        static constexpr const char* MAX_LIFE_INCREASE_NEW = "max_life_increase_new";
        // Text and constant differ in wording here, so search for both when tracing this switch.
        static constexpr const char* INFINITE_NEVERLAND_TICKET = "neverland_infinite_life";
        static constexpr const char* AD_LEVEL = "ad_level";
        static constexpr const char* AD_GAP = "ad_gap";
        static constexpr const char* REWARDED_AD_LEVEL = "rewarded_ad_level";
        static constexpr const char* ENABLE_PLAYER_HELPER = "enable_player_helper";
        static constexpr const char* MATCHLESS_THRESHOLD = "matchless_threshold";
        static constexpr const char* CONTINUE_PRICE_MULTI = "continue_price_multi";
        static constexpr const char* ENABLE_SEASONS = "enable_seasons_V1";
        static constexpr const char* ADD_ARROW_LENGTH = "add_arrow_length";
        static constexpr const char* ENABLE_DIE_DELAY = "enable_die_delay";
        static constexpr const char* USER_STUCK_FROM_DAYS_EXTRA_BALLS = "user_stuck_from_days_extra_balls";
        static constexpr const char* ENABLE_LANTERN = "enable_lantern";
        static constexpr const char* SHARE_APPERANCE_PERCENTAGE = "share_apperance_percentage";
        static constexpr const char* FORCE_CONVERT_INTERSTITIAL = "force_convert_interstitial";
        static constexpr const char* CAN_SHOW_LEVEL_RATING = "can_show_level_rating";
        static constexpr const char* BOOST_PRICE_MULTIPLIER = "boost_price_multiplier";
        // The spelling is part of the key. Changing it here alone would ask the service for a
        // different key, and its value for this one would no longer arrive.
        static constexpr const char* USE_EVENT_SCHEDULER = "use_event_schdeduler";
        static constexpr const char* ENABLE_MULTIPLAYER_RACE = "enable_multiplayer_race_v2";
        static constexpr const char* ENABLE_RAID_V2 = "enable_raid_v2";
        static constexpr const char* FORCE_ATT_ALERT = "force_att_alert";
        static constexpr const char* ENABLE_NOTIFY_TRACKING = "enable_notify_tracking";
        static constexpr const char* ENABLE_BONUS_LEVELS = "enable_bonus_levels";
        static constexpr const char* ENABLE_WAGER_EVENT = "enable_wager_event";
        static constexpr const char* ENABLE_INTERNETWARNING = "enable_internetwarning";
        static constexpr const char* ENABLE_LOVETALES = "enable_lovetales";
        static constexpr const char* ENABLE_EVENT_RATING = "enable_event_rating";
        static constexpr const char* ENABLE_DOWNLOAD_AND_PLAY_VIDEO = "enable_download_and_play_video";
    };

    /// The advert and reward keys of the project's own prefix, which have no built-in default.
    static constexpr const char* GIFT_LEVEL_KEY = "TQN604_giftRewarded_level";
    // The lower bound of both level keys is 1, so a 0 from `GetUnsetNumber` can only mean that
    // there is no usable value.
    static constexpr const char* WHEEL_LEVEL_KEY = "TQN604_wheelReward_level";
    // The two flags have no row in the bounds table, which concerns numbers only.
    static constexpr const char* AD_OPEN_KEY = "TQN604_openapp_flag";
    static constexpr const char* AD_BACKGROUND_KEY = "TQN604_openapp_background_flag";
    // For the three interstitial keys 0 lies within the bounds, so a remote 0 and an unset key
    // give the same answer.
    static constexpr const char* INTERSTITIAL_1_49_KEY = "TQN604_interstitial_level_1_49";
    static constexpr const char* INTERSTITIAL_50_299_KEY = "TQN604_interstitial_level_50_299";
    static constexpr const char* INTERSTITIAL_300_KEY = "TQN604_interstitial_level_300";

    /// A remote value with this text counts as unset: the read answers the caller's default, not the built-in one.
    static constexpr const char* DUMMY_VALUE = "None";

    /// What a remote number must lie within to make sense. A value outside its key's bounds, or one that does not read
    /// as its key's type (a switch is only true or false), keeps the built-in default and is logged with its key.
    struct Bounds {
        // Doubles serve for whole and fractional keys alike, and both ends belong to the range.
        double low, high;
    };

    using DefaultValue = std::variant<bool, std::int64_t, float>;
    // A list and not a map: a lookup walks it from the start and compares the text of the keys.
    // The keys are views of string literals, so they stay valid for the whole run.
    static const std::vector<std::pair<std::string_view, DefaultValue>> defaultConfigValues;

    // `defaultVal` is not the usual default. It is the answer for `DUMMY_VALUE`, and for a key
    // with no built-in row of this type; otherwise the row wins. For "enable_neverland" the text
    // "None" gives false, although its row says true.
    static bool GetBool(const std::string& key, bool defaultVal = false);
    // The same rule holds here: a whole-number accessor that passes no default answers 0 for
    // "None", even where 0 is outside the key's bounds.
    static std::int64_t GetLong(const std::string& key, std::int64_t defaultVal = 0);
    static float GetDouble(const std::string& key, float defaultVal = 0);
    // Also true for an empty text, which a key has when the service holds nothing for it.
    static bool IsDummyStrValue(const std::string& key);
    /// A key without a built-in default, a level or a count of levels: 0 or false while unset, and so for a value that
    /// is out of its bounds or of another type.
    static std::int64_t GetUnsetNumber(std::string_view key);
    // A remote false, an unset key and an unreadable text all give false; `IsDummyStrValue` tells
    // an empty text apart from the others.
    static bool GetUnsetBool(std::string_view key);
    static std::string ToConfigString();

    static bool PREDICTED_CHURN() { return GetBool(Parameters::PREDICTED_CHURN); }
    static bool PREDICTED_BUY() { return GetBool(Parameters::PREDICTED_BUY); }
    // The bounds 0 to 3 admit every combination of the two bits. The built-in 3 has both and
    // equals none of the listed names, so a switch or an == over them would miss it.
    static WillChurnStrategy WILL_CHURN_STRATEGY() {
        return static_cast<WillChurnStrategy>(GetLong(Parameters::WILL_CHURN_STRATEGY));
    }
    // The built-in 1 sets only the first bit, `NoAds`.
    static WillBuyStrategy WILL_BUY_STRATEGY() {
        return static_cast<WillBuyStrategy>(GetLong(Parameters::WILL_BUY_STRATEGY));
    }
    // Built in as 3, so adding and subtracting are both on unless the service says otherwise.
    static SkillStrategy SKILL_STRATEGY() { return static_cast<SkillStrategy>(GetLong(Parameters::SKILL_STRATEGY)); }
    // Returned as a plain number within 0 and 7, not as one of the enums above.
    static std::int64_t LEVELUP_STRATEGY_ID() { return GetLong(Parameters::LEVELUP_STRATEGY_ID); }
    static bool ENABLE_NEVERLAND() { return GetBool(Parameters::ENABLE_NEVERLAND); }
    static bool ENABLE_TOURNEY_NEW() { return GetBool(Parameters::ENABLE_TOURNEY_NEW); }
    static bool ENABLE_ICERUSH() { return GetBool(Parameters::ENABLE_ICERUSH); }
    static bool ENABLE_LIVE_OPS() { return GetBool(Parameters::ENABLE_LIVE_OPS); }
    // In whole coins; the prices of the endless mode's boosts are worked out from it.
    static std::int64_t NEVERLAND_BOOSTER_PRICE() { return GetLong(Parameters::NEVERLAND_BOOSTER_PRICE); }
    static bool NEVERLAND_SHOW_AD() { return GetBool(Parameters::NEVERLAND_SHOW_AD); }
    static bool MAX_LIFE_INCREASE_NEW() { return GetBool(Parameters::MAX_LIFE_INCREASE_NEW); }
    static bool INFINITE_NEVERLAND_TICKET() { return GetBool(Parameters::INFINITE_NEVERLAND_TICKET); }
    static std::int64_t AD_LEVEL() { return GetLong(Parameters::AD_LEVEL); }
    // In seconds, at most one day, with 100 built in.
    static std::int64_t AD_GAP() { return GetLong(Parameters::AD_GAP); }
    static std::int64_t REWARDED_AD_LEVEL() { return GetLong(Parameters::REWARDED_AD_LEVEL); }
    static bool ENABLE_PLAYER_HELPER() { return GetBool(Parameters::ENABLE_PLAYER_HELPER); }
    // Counted in levels, from 0 to 1,000, with 5 built in.
    static std::int64_t MATCHLESS_THRESHOLD() { return GetLong(Parameters::MATCHLESS_THRESHOLD); }
    // A factor and not thousandths: the division and the final limits of 0.5 and 1.5 are applied
    // before it returns.
    static float CONTINUE_PRICE_MULTI();
    static bool ENABLE_SEASONS() { return GetBool(Parameters::ENABLE_SEASONS); }
    // The key is bounded to 0 to 100, so narrowing to int is lossless.
    static int ADD_ARROW_LENGTH() { return static_cast<int>(GetLong(Parameters::ADD_ARROW_LENGTH)); }
    // Can be false while the remote switch is true, as the platform has a say too.
    static bool ENABLE_DIE_DELAY();
    static bool USER_STUCK_FROM_DAYS_EXTRA_BALLS() { return GetBool(Parameters::USER_STUCK_FROM_DAYS_EXTRA_BALLS); }
    static bool ENABLE_LANTERN() { return GetBool(Parameters::ENABLE_LANTERN); }
    static int SHARE_APPERANCE_PERCENTAGE() {
        return static_cast<int>(GetLong(Parameters::SHARE_APPERANCE_PERCENTAGE));
    }
    static bool FORCE_CONVERT_INTERSTITIAL() { return GetBool(Parameters::FORCE_CONVERT_INTERSTITIAL); }
    static bool CAN_SHOW_LEVEL_RATING() { return GetBool(Parameters::CAN_SHOW_LEVEL_RATING); }
    // The one accessor that passes its own default: with 0, a remote "None" would make the
    // multiplier zero, whereas 1 leaves prices as they are.
    static float BOOST_PRICE_MULTIPLIER() { return GetDouble(Parameters::BOOST_PRICE_MULTIPLIER, 1); }
    static bool USE_EVENT_SCHEDULER() { return GetBool(Parameters::USE_EVENT_SCHEDULER); }
    static bool ENABLE_MULTIPLAYER_RACE() { return GetBool(Parameters::ENABLE_MULTIPLAYER_RACE); }
    // The accessor drops the version that its key and constant carry.
    static bool ENABLE_RAID() { return GetBool(Parameters::ENABLE_RAID_V2); }
    static bool FORCE_ATT_ALERT() { return GetBool(Parameters::FORCE_ATT_ALERT); }
    static bool ENABLE_NOTIFY_TRACKING() { return GetBool(Parameters::ENABLE_NOTIFY_TRACKING); }
    static bool ENABLE_BONUS_LEVELS() { return GetBool(Parameters::ENABLE_BONUS_LEVELS); }
    static bool ENABLE_WAGER_EVENT() { return GetBool(Parameters::ENABLE_WAGER_EVENT); }
    static bool ENABLE_INTERNETWARNING() { return GetBool(Parameters::ENABLE_INTERNETWARNING); }
    static bool ENABLE_LOVETALES() { return GetBool(Parameters::ENABLE_LOVETALES); }
    static bool ENABLE_EVENT_RATING() { return GetBool(Parameters::ENABLE_EVENT_RATING); }
    // A new switch needs its key in `Parameters`, a bool row in `defaultConfigValues` and an
    // accessor like these. Without the row, each read that falls back on the table logs an error
    // and answers false.
    static bool ENABLE_DOWNLOAD_AND_PLAY_VIDEO() { return GetBool(Parameters::ENABLE_DOWNLOAD_AND_PLAY_VIDEO); }
};

} // namespace zorbel
