/*
 * Holds the fixed texts and numbers under which the game reports to two kinds of analytics. The
 * Firebase half names events, parameters, their values and user properties; the Analytics half
 * names categories, actions and numbered dimensions. There is no logic, and the constants are
 * inline so that the source files share one definition. A constant can be renamed together with
 * its uses, but a changed text or number starts a new series in the reports. The texts are
 * character pointers, so compare their contents and not the pointers with ==.
 */
#pragma once

/// The names that events, their parameters and user properties carry in the event analytics.
namespace zorbel::Constants::Firebase {

namespace Dimensions {
// These texts are capitalised, while keys such as those of Events::LevelMonitor are in lower case.
// Firebase minds case, so Result here and result there are different names.
inline constexpr const char* RESULT = "Result";
inline constexpr const char* CATEGORY = "Category";
inline constexpr const char* NAME = "Name";
inline constexpr const char* SOURCE = "Source";
inline constexpr const char* TYPE = "Type";
inline constexpr const char* LEVEL_NAME = "LevelName";
inline constexpr const char* SESSION_COUNT = "SessionCount";
inline constexpr const char* DAY_COUNT = "DayCount";
inline constexpr const char* LANDMARK_TIER = "LandmarkTier";
inline constexpr const char* RAID_ATTACK_RESULT = "Attack_Result";
inline constexpr const char* SCENE_NAME = "SceneName";
inline constexpr const char* LIVE_EVENT = "LiveEvent";
} // namespace Dimensions

namespace Metrics {
// BALLS and BOARD_BALLS, like TIME and ACTUAL_TIME, are separate measures with separate texts.
// Swapping them still compiles, since the constants all have the same type.
inline constexpr const char* BALLS = "Balls";
inline constexpr const char* BOARD_BALLS = "BoardBalls";
inline constexpr const char* BOARD_ROWS = "BoardRows";
inline constexpr const char* STARS = "Stars";
inline constexpr const char* SCORE = "Score";
inline constexpr const char* COINS = "Coins";
inline constexpr const char* TIME = "Time";
inline constexpr const char* ACTUAL_TIME = "ActualTime";
inline constexpr const char* RAID_GEM_COUNT = "RaidGem";
inline constexpr const char* RAID_GEM_WIN = "RaidGemWin";
inline constexpr const char* RAID_NUMBER = "RaidNumber";
inline constexpr const char* GAME_TYPE = "GameType";
} // namespace Metrics

namespace VirtualCurrencyNames {
// Gems and SpinWheel occur with the same text in other groups, such as Analytics::Currency and
// PurchaseSource. The constants are independent: changing one leaves the others as they are.
inline constexpr const char* GEMS = "Gems";
inline constexpr const char* SPIN_WHEEL = "SpinWheel";
// The trailing underscore makes this the beginning of a longer name: with a boost called Bomb it
// would give Boost_Bomb.
inline constexpr const char* BOOST_PRE = "Boost_";
inline constexpr const char* RAID_FUEL = "RaidFuel";
} // namespace VirtualCurrencyNames

namespace ViewedCategoryValues {
inline constexpr const char* ADMIN_GIFT = "AdminGift";
inline constexpr const char* FIREBASE_CHURN_GIFT = "FirebaseChurnGift";
inline constexpr const char* BUTTON = "Button";
inline constexpr const char* MAP_BUTTON = "MapButton";
inline constexpr const char* STORE_BUTTON = "StoreButton";
inline constexpr const char* QEL_CROSS = "QelCross";
inline constexpr const char* NOTIFICATION = "Notification";
inline constexpr const char* CLOUD_ERROR = "CloudError";
inline constexpr const char* LAMBDA_ERROR = "LambdaError";
// The three _PRE texts end in an underscore and need a suffix. CloudError stands alone while
// CloudError_ takes a detail, as in CloudError_404; a filter on the beginning CloudError catches
// both forms.
inline constexpr const char* ENGINE_PRE = "Engine_";
inline constexpr const char* CLOUD_ERROR_PRE = "CloudError_";
inline constexpr const char* LAMBDA_ERROR_PRE = "LambdaError_";
inline constexpr const char* DEAD_USER_GIFT = "DeadUserGift";
inline constexpr const char* NO_INTERNET = "NoInternet";
} // namespace ViewedCategoryValues

namespace ViewedNameValues {
inline constexpr const char* REWARDED_VIDEO = "RewardedVideo";
inline constexpr const char* LOCAL_GIFT = "LocalGift";
inline constexpr const char* SPIN_WHEEL = "SpinWheel";
inline constexpr const char* QUEST = "Quest";
inline constexpr const char* IN_APP_PRODUCT = "InAppProduct";
inline constexpr const char* THEME = "Theme";
inline constexpr const char* SALE = "Sale";
inline constexpr const char* WHATS_NEXT = "WhatsNext";
inline constexpr const char* ADD_FRIEND = "AddFriend";
inline constexpr const char* MAP_CROSS_PROMO = "MapCrossPromo";
inline constexpr const char* GAME_CROSS_PROMO = "GameCrossPromo";
// MapTourney is the text here, whereas MapButtons::MAP_TOURNEY_BUTTON records plain Tourney. The
// five names after this one begin with Tourney, so a filter on that beginning finds them but not
// MapTourney.
inline constexpr const char* MAP_TOURNEY = "MapTourney";
inline constexpr const char* TOURNEY_GLOBAL = "TourneyGlobal";
inline constexpr const char* TOURNEY_COUNTRY = "TourneyCountry";
inline constexpr const char* TOURNEY_LEAGUE = "TourneyLeague";
inline constexpr const char* TOURNEY_PREMIUM = "TourneyPremium";
inline constexpr const char* TOURNEY_PROFILE = "TourneyProfile";
inline constexpr const char* DOUBLE_UP_GIFT = "DoubleUpGift";
} // namespace ViewedNameValues

namespace ContentCategoryValues {
inline constexpr const char* BOOST_PACK_SIZE = "BoostPackSize";
inline constexpr const char* THEME_CHARACTER = "ThemeCharacter";
inline constexpr const char* GEMS_ADDED = "GemsAdded";
inline constexpr const char* BOOST_ADDED = "BoostAdded";
} // namespace ContentCategoryValues

namespace UserProperties {
// A user property belongs to the user and goes with later events, so unlike an event's parameter
// an outdated one keeps being reported until it is set again. The first six have namesakes
// numbered 1 to 6 in CustomDimensions.
inline constexpr const char* ADVERTISTING_ID = "adv_id";
inline constexpr const char* DEVICE_ID = "device_id";
inline constexpr const char* KORVA_ID = "korva_id";
inline constexpr const char* GAME_SERVICE_ID = "game_service_id";
inline constexpr const char* FB_ID = "fb_id";
inline constexpr const char* GAME_LANGUAGE = "game_language";
inline constexpr const char* SCREEN_RESOLUTION = "screen_resolution";
inline constexpr const char* ASPECT_RATIO = "aspect_ratio";
inline constexpr const char* QEL_ADS_PROFILER_ON = "qel_ads_profiler_on";
inline constexpr const char* APP_VERSION = "app_version";
inline constexpr const char* BUILD_TIME = "build_time";
inline constexpr const char* BUILD_VERSION = "build_version";
} // namespace UserProperties

namespace HitProperties {
// The session count has three forms: session_num here, SessionCount in Dimensions and the number 7
// in CustomDimensions. All four properties of this group have a numbered namesake there.
inline constexpr const char* SESSION_COUNT = "session_num";
inline constexpr const char* LEVEL_CONFIG_VERSION = "level_config_version";
inline constexpr const char* LEVEL_NUM = "level_num";
inline constexpr const char* GEMS_COUNT = "gems_count";
} // namespace HitProperties

namespace Events::Notifications {
// In a group with an EVENT_NAME, that constant is the event and the _KEY constants are its
// parameters; EventRating is an exception to this.
inline constexpr const char* EVENT_NAME = "notifications";
inline constexpr const char* TITLE_KEY = "title";
inline constexpr const char* DESCRIPTION_KEY = "description";
} // namespace Events::Notifications

namespace Events::Purchase {
// One event name serves the different stages of a purchase. ACTION_KEY holds the stage, with a
// value from PurchaseActionValues, so a count of purchase events is not a count of completed
// purchases unless it is narrowed to Finished.
inline constexpr const char* EVENT_NAME = "purchase";
inline constexpr const char* SKU_KEY = "sku";
inline constexpr const char* TIER_KEY = "tier";
inline constexpr const char* TRANSACTION_ID_KEY = "transaction_id";
inline constexpr const char* ERROR_KEY = "error";
inline constexpr const char* PURCHASE_OBJ_KEY = "purchase_obj";
inline constexpr const char* ACTION_KEY = "action";
} // namespace Events::Purchase

namespace Events::Purchase::PurchaseActionValues {
inline constexpr const char* START = "Start";
inline constexpr const char* FINISHED = "Finished";
inline constexpr const char* CANCELLED = "Cancelled";
} // namespace Events::Purchase::PurchaseActionValues

namespace Events::LevelMonitor {
inline constexpr const char* EVENT_NAME = "level_monitor";
inline constexpr const char* LEVEL_KEY = "level";
inline constexpr const char* BALLS_KEY = "balls";
inline constexpr const char* SCORE_KEY = "score";
inline constexpr const char* RESULT_KEY = "result";
} // namespace Events::LevelMonitor

namespace Events::LevelMonitor::ResultValues {
// Values for RESULT_KEY. LevelUp is a third outcome beside Win and Lose, so code that treats
// everything but Win as a loss would miscount it.
inline constexpr const char* WIN = "Win";
inline constexpr const char* LOSE = "Lose";
inline constexpr const char* LEVEL_UP = "LevelUp";
} // namespace Events::LevelMonitor::ResultValues

namespace Events::Wager {
// Some counts are singular in the constant and plural in the text, as levels_completed and
// max_levels, and Result is capitalised though its neighbours are in lower case. Use the constants
// instead of typing the texts.
inline constexpr const char* EVENT_NAME = "wager_event";
inline constexpr const char* SHOWED = "wager_shown";
inline constexpr const char* LEVEL_COMPLETED = "levels_completed";
inline constexpr const char* COIN_SPEND = "coin_spend";
inline constexpr const char* MAX_LEVEL = "max_levels";
inline constexpr const char* COIN_WON = "coin_won";
inline constexpr const char* ATTEMPTS = "attempts";
inline constexpr const char* RESULT = "Result";
} // namespace Events::Wager

namespace Events::Theme {
// The recorded name is character, so look for that and not for theme in the reports.
inline constexpr const char* EVENT_NAME = "character";
inline constexpr const char* NAME_KEY = "name";
} // namespace Events::Theme

namespace Events::EventRating {
// Here RATE_EVENT is the name of the event, and EVENT_NAME is a parameter key with the text
// event_name, unlike in the sibling groups. Logging under EVENT_NAME out of habit would create an
// event called event_name.
inline constexpr const char* RATE_EVENT = "rate_event";
inline constexpr const char* EVENT_NAME = "event_name";
inline constexpr const char* RATING = "rating";
} // namespace Events::EventRating

namespace Events::Boost {
// Two events share these keys: gains go out as boost_added and uses as boost_spend, so a balance
// needs both.
inline constexpr const char* ADDED_EVENT_NAME = "boost_added";
inline constexpr const char* SPEND_EVENT_NAME = "boost_spend";
inline constexpr const char* BOOST_KEY = "level";
inline constexpr const char* SOURCE_KEY = "source";
inline constexpr const char* QUANTITY_KEY = "quantity";
} // namespace Events::Boost

namespace Events::Currency {
inline constexpr const char* ADDED_EVENT_NAME = "currency_added";
inline constexpr const char* SPEND_EVENT_NAME = "currency_spend";
inline constexpr const char* SOURCE_KEY = "source";
inline constexpr const char* QUANTITY_KEY = "quantity";
} // namespace Events::Currency

namespace Events::Login {
inline constexpr const char* EVENT_NAME = "login";
inline constexpr const char* PLATFORM_KEY = "platform";
} // namespace Events::Login

namespace Events::Login::PlatformValues {
// The same five texts stand in Analytics::Login beside its category, so a login can be matched
// between the two kinds of reports.
inline constexpr const char* DEFAULT = "Default";
inline constexpr const char* FACEBOOK = "Facebook";
inline constexpr const char* TWITTER = "Twitter";
inline constexpr const char* GAME_CENTER = "GameCenter";
inline constexpr const char* GOOGLE = "Google";
} // namespace Events::Login::PlatformValues

namespace Events::CloudAPI {
// cloud_api and lambda carry the same three keys, path, error and request, so only the event's
// name tells which of the two a record belongs to.
inline constexpr const char* EVENT_NAME = "cloud_api";
inline constexpr const char* PATH_KEY = "path";
inline constexpr const char* ERROR_KEY = "error";
inline constexpr const char* REQUEST_KEY = "request";
} // namespace Events::CloudAPI

namespace Events::Lambda {
inline constexpr const char* EVENT_NAME = "lambda";
inline constexpr const char* PATH_KEY = "path";
inline constexpr const char* ERROR_KEY = "error";
inline constexpr const char* REQUEST_KEY = "request";
} // namespace Events::Lambda

namespace Events::SystemInfo {
inline constexpr const char* EVENT_NAME = "system_info";
inline constexpr const char* WIDTH_KEY = "width";
inline constexpr const char* HEIGHT_KEY = "height";
inline constexpr const char* ASPECT_RATIO_KEY = "aspect_ratio";
inline constexpr const char* SYSTEM_LANGUAGE_KEY = "system_language";
inline constexpr const char* OPERATING_SYSTEM_KEY = "operating_system";
inline constexpr const char* DEVICE_MODEL_KEY = "device_model";
inline constexpr const char* DEVICE_NAME_KEY = "device_name";
inline constexpr const char* DEVICE_TYPE_KEY = "device_type";
} // namespace Events::SystemInfo

namespace Events::EngineErrors {
inline constexpr const char* EVENT_NAME = "errors";
inline constexpr const char* LOG_TYPE_KEY = "log_type";
inline constexpr const char* ERROR_KEY = "error";
inline constexpr const char* STACK_TRACE_KEY = "stack_trace";
inline constexpr const char* SCREEN_KEY = "screen";
} // namespace Events::EngineErrors

namespace Events::AdminGift {
inline constexpr const char* EVENT_NAME = "admin_gift";
inline constexpr const char* GIFT_ID = "gift_id";
inline constexpr const char* GIFT_MESSAGE = "gift_message";
} // namespace Events::AdminGift

} // namespace zorbel::Constants::Firebase

/// The categories, actions and custom dimensions of the hit analytics.
namespace zorbel::Constants::Analytics {

// Stands directly in Analytics, outside the groups, and so has no category constant of its own.
inline constexpr const char* LOW_MEMORY = "LowMemory";

namespace PurchaseSource {
inline constexpr const char* BUY_DIALOG = "BuyDialog";
inline constexpr const char* IN_APP_BUTTON = "InAppButton";
inline constexpr const char* MAP_AD_POPUP = "MapAdPopup";
// Extends MapAdPopup with .Sale: an exact match separates the two sources, while a match on the
// beginning counts them together.
inline constexpr const char* MAP_AD_POPUP_SALE = "MapAdPopup.Sale";
inline constexpr const char* LEVELUP_BUTTON = "LevelUpButton";
inline constexpr const char* SHOP = "Shop";
// CONTINUE is a constant here, while Analytics::CONTINUE is a namespace. Qualify the names rather
// than open this group with a using directive.
inline constexpr const char* CONTINUE = "Continue";
inline constexpr const char* BOOST = "Boost";
inline constexpr const char* LIFE = "Life";
inline constexpr const char* SALE_BUTTON = "SaleButton";
inline constexpr const char* QUIZ = "Quiz";
inline constexpr const char* SPIN_WHEEL = "SpinWheel";
inline constexpr const char* NEVERLAND = "Neverland";
inline constexpr const char* LANTERN = "Lantern";
inline constexpr const char* LOVETALE = "LoveTale";
} // namespace PurchaseSource

namespace Notifications {
// Shown and Clicked are named as parts of the tracking category, not of plain Notifications. The
// V3 belongs to the text: raising it starts a fresh category, and earlier totals stay under the
// old one.
inline constexpr const char* CATEGORY = "Notifications";
inline constexpr const char* TRACKING_CATEGORY = "Optimize.NotificationsV3";
inline constexpr const char* TRACKING_CATEGORY_SHOWN = "Shown";
inline constexpr const char* TRACKING_CATEGORY_CLICKED = "Clicked";
} // namespace Notifications

namespace Ads {
inline constexpr const char* CATEGORY = "Ads";
inline constexpr const char* INTERSTITIAL = "Interstitial";
inline constexpr const char* REWARDED = "Rewarded";
inline constexpr const char* VIDEO = "Video";
inline constexpr const char* REWARDED_INTERSTITIAL = "Rewarded_Interstitial";
// Placement texts such as Map_Coin_Roulette and Win_Coin_Roulette begin with the place, so the
// same offer is counted apart for each. MapButton has no underscore, so a report that splits the
// texts there must allow for it.
inline constexpr const char* MAP_COIN_ROULETTE = "Map_Coin_Roulette";
inline constexpr const char* WIN_COIN_ROULETTE = "Win_Coin_Roulette";
inline constexpr const char* WIN_GIFTBOX = "Win_GiftBox";
inline constexpr const char* WIN_REWARDED_COIN = "Win_Rewarded_Coin";
inline constexpr const char* MAP_BUTTON = "MapButton";
inline constexpr const char* WIN_SPECIAL_DEAL = "Win_SpecialDeal";
inline constexpr const char* PRE_LEVEL_REWARD_BALLS = "PreLevel_Video_Balls";
inline constexpr const char* DAILY_REWARD_STREAK = "Daily_Reward_Streak";
} // namespace Ads

namespace Currency {
inline constexpr const char* GEMS = "Gems";
inline constexpr const char* BOOST = "Boost";
// ADD is recorded as Added but SPEND as Spend, so do not derive either text from the constant's
// name.
inline constexpr const char* ADD = "Added";
inline constexpr const char* SPEND = "Spend";
} // namespace Currency

namespace Social {
inline constexpr const char* SHARED = "Shared";
inline constexpr const char* VIDEO = "Buy";
inline constexpr const char* PHOTO = "Gifted";
inline constexpr const char* GIFT = "Spend";
inline constexpr const char* LINKFRIEND = "LinkFriend";
} // namespace Social

namespace CustomDimensions {
// These are slot numbers, not texts, and a value is filed under its number. Two constants with one
// number would collide, and renumbering would mix old and new meanings in one column. No constant
// takes 11 here; closing that gap would move each one after it.
inline constexpr int ADVERTISTING_ID = 1;
inline constexpr int DEVICE_ID = 2;
inline constexpr int KORVA_ID = 3;
inline constexpr int GAME_SERVICE_ID = 4;
inline constexpr int FB_ID = 5;
inline constexpr int GAME_LANGUAGE = 6;
inline constexpr int SESSION_COUNT = 7;
inline constexpr int LEVEL_NUM = 8;
inline constexpr int GEMS_COUNT = 9;
inline constexpr int LEVEL_CONFIG_VERSION = 10;
inline constexpr int COLOR_BLIND_TYPE = 12;
inline constexpr int CROWN_COUNT = 13;
inline constexpr int EVENT_ID = 14;
inline constexpr int APP_VERSION = 15;
inline constexpr int PLATFORM = 16;
inline constexpr int INTERNET_OFF = 17;
} // namespace CustomDimensions

namespace CustomDimensionsCrossPromo {
// This set starts again from 1, so PLATFORM is 1 here and 16 in CustomDimensions, where 1 is the
// advertising id. Numbers from the two sets must not be mixed in one hit.
inline constexpr int PLATFORM = 1;
inline constexpr int FROM_APP = 2;
inline constexpr int PLACEMENT = 3;
inline constexpr int ACTION = 4;
} // namespace CustomDimensionsCrossPromo

namespace Login {
inline constexpr const char* CATEGORY = "Login";
inline constexpr const char* DEFAULT = "Default";
inline constexpr const char* FACEBOOK = "Facebook";
inline constexpr const char* TWITTER = "Twitter";
inline constexpr const char* GAME_CENTER = "GameCenter";
inline constexpr const char* GOOGLE = "Google";
inline constexpr const char* APPLE = "Apple";
} // namespace Login

namespace Buttons {
// Two categories share this group, Button and MapButton. Rate Me contains a space, unlike the
// texts around it, and must be matched with it.
inline constexpr const char* CATEGORY = "Button";
inline constexpr const char* MAP_BTN_CATEGORY = "MapButton";
inline constexpr const char* RATE_ME = "Rate Me";
inline constexpr const char* PLUS_ONE = "PlusOne";
inline constexpr const char* FB_LOGIN = "FacebookLogin";
inline constexpr const char* GUEST_LOGIN = "GuestLogin";
inline constexpr const char* BUY_DIALOG = "BuyDialog";
inline constexpr const char* THEME_CHARACTER_SELECTED = "ThemeCharacterSelected";
inline constexpr const char* THEME_DRAGON_SELECTED = "ThemeDragonSelected";
inline constexpr const char* CROSSPROMO = "QelCrossPromo";
inline constexpr const char* MAP_CROSSPROMO_BUTTON = "MapCrossPromo";
inline constexpr const char* GAME_CROSSPROMO_BUTTON = "GameCrossPromo";
inline constexpr const char* GAME_WIN = "GameWin";
// Replay and Share lack the GameWin beginning that their constants suggest, so alone they do not
// tell the screen.
inline constexpr const char* GAME_WIN_REPLAY = "Replay";
inline constexpr const char* GAME_WIN_SHARE = "Share";
inline constexpr const char* MAP_EVENT = "Event";
inline constexpr const char* MAP_HEADER = "Header";
inline constexpr const char* MAP_TAB = "Tab";
} // namespace Buttons

namespace MapButtons {
inline constexpr const char* ACTION = "MapButtonClicked";
inline constexpr const char* MAP_QUEST_BUTTON = "MapQuest";
inline constexpr const char* MAP_STAR_BUTTON = "MapStar";
inline constexpr const char* MAP_THEME_BUTTON = "MapTheme";
inline constexpr const char* MAP_THEME_STAR_BUTTON = "MapThemeStar";
inline constexpr const char* MAP_NEVERLAND_BUTTON = "MapNeverland";
inline constexpr const char* MAP_WHATSNEXT_BUTTON = "MapWhatsNext";
inline constexpr const char* MAP_ADDFRIEND_BUTTON = "MapAddFriend";
// Recorded without Map, like LiveEventToggle and LiveEventRating below, so a filter on texts that
// begin with Map would lose these three.
inline constexpr const char* MAP_TOURNEY_BUTTON = "Tourney";
inline constexpr const char* MAP_REWARDED_SPINWHEEL_BUTTON = "MapRewardedWheel";
inline constexpr const char* MAP_SPINWHEEL_BUTTON = "MapSpinWheel";
inline constexpr const char* MAP_LOCALGIFT_BUTTON = "MapLocalGift";
inline constexpr const char* MAP_INAPPPRODUCT_BUTTON = "MapInAppProduct";
inline constexpr const char* MAP_SALE_BUTTON = "MapSale";
inline constexpr const char* MAP_REWARDEDVIDEO_BUTTON = "MapRewardedVideo";
inline constexpr const char* MAP_LIVE_EVENTS_BUTTON = "MapLiveEventsButton";
inline constexpr const char* MAP_LIVE_EVENTS_TOGGLE = "LiveEventToggle";
inline constexpr const char* LIVE_EVENTS_RATE = "LiveEventRating";
inline constexpr const char* MAP_LOCAL_DOUBLE_UP_GIFT_BUTTON = "MapLocalDoubleUpGift";
} // namespace MapButtons

namespace ColorBlind {
inline constexpr const char* CATEGORY = "ColorBlind";
inline constexpr const char* OPEN = "Open";
inline constexpr const char* CLOSE = "Close";
} // namespace ColorBlind

namespace CONTINUE {
// The version is part of the category's text, as in Raid_V1 below; a new number parts later
// records from earlier ones.
inline constexpr const char* CATEGORY = "Continue_V5";
// Begins a text that a price completes, as Price_50 for 50.
inline constexpr const char* CONTINUE_PRICE = "Price_";
inline constexpr const char* CONTINUE_PURCHASED = "ContinuePurchased";
inline constexpr const char* CONTINUE_BILLING = "ContinueBilling";
inline constexpr const char* CONTINUE_VIDEO = "ContinueVideo";
inline constexpr const char* CONTINUE_SHOW = "ContinueShow";
// SoClose is the beginning of SoCloseMinionDaved, and NotSoClose of NotSoCloseFlyBirds, so count
// these by exact match.
inline constexpr const char* SO_CLOSE = "SoClose";
inline constexpr const char* SO_CLOSE_MINION_DAVED = "SoCloseMinionDaved";
inline constexpr const char* NOT_SO_CLOSE = "NotSoClose";
inline constexpr const char* NOT_SO_CLOSE_FLY_BIRDS = "NotSoCloseFlyBirds";
} // namespace CONTINUE

namespace InternetTracker {
inline constexpr const char* INTERSTITIAL_FAILED = "InterstitialFailed";
inline constexpr const char* INTERNET_YES = "Internet-Yes";
inline constexpr const char* INTERNET_NO = "Internet-No";
inline constexpr const char* AD_LOAD_FAILURE = "Consecutive failure per session";
} // namespace InternetTracker

namespace SettingToggle {
inline constexpr const char* CATEGORY = "SettingToggle";
// The same text occurs in ViewedNameValues; only the SettingToggle category marks it as a switch
// in the settings.
inline constexpr const char* REWARDED_VIDEO = "RewardedVideo";
} // namespace SettingToggle

namespace Setting {
inline constexpr const char* CATEGORY = "Settings";
inline constexpr const char* SETTING_BUTTON_CLICKED = "SettingButtonClicked";
inline constexpr const char* CONTACT_US_BUTTON_CLICKED = "ContactUsButtonClicked";
} // namespace Setting

namespace Raid {
inline constexpr const char* CATEGORY = "Raid_V1";
inline constexpr const char* FIRST_ENTRY = "RaidFirstTimeEnter";
inline constexpr const char* VILLAGE_ENTRY = "RaidVillageEnter";
inline constexpr const char* RAID_MAP_ENTER = "RaidMapEnter";
inline constexpr const char* RAID_MAP_EXIT = "RaidMapExit";
inline constexpr const char* ATTACK_START = "AttackStart";
inline constexpr const char* ATTACK_END = "AttackEnd";
inline constexpr const char* FUEL_POPUP = "FuelPopUpOpen";
// Some texts do not follow their constants: PLACE_LANDMARK is LandmarkCreate and RETURN_TO_MAP is
// MapReturn. Search the reports for the text.
inline constexpr const char* PLACE_LANDMARK = "LandmarkCreate";
inline constexpr const char* VILLAGE_COMPLETE = "VillageComplete";
inline constexpr const char* FUEL_REFILL = "FuelRefill";
inline constexpr const char* RETURN_TO_MAP = "MapReturn";
} // namespace Raid

namespace ZidivuvIrir {
// EventStart, EventFinish and PurchasePopUp do not say which event they belong to, so they need
// this category beside them to be told from those of another event.
inline constexpr const char* CATEGORY = "ZidivuvIrir";
inline constexpr const char* EVENT_START = "EventStart";
inline constexpr const char* EVENT_FINISH = "EventFinish";
inline constexpr const char* PURCHASE_POPUP = "PurchasePopUp";
} // namespace ZidivuvIrir

} // namespace zorbel::Constants::Analytics
