/*
 * The `Send...` methods turn their arguments into a parameter list and pass it to the `Log`
 * overload that appends the player's level. Both overloads of `Log` and `SetUserProperty` go
 * through `IsOn`, so a call made too early or with collection off does nothing. Texts given to
 * `newParameter` are cut to the limits, while parameters built in place go out as they are.
 */
#include "services/analytics/QelFirebaseAnalytics.h"

#include "foundation/Constants.h"
#include "foundation/QelLog.h"
#include "foundation/utility/QelExtensions.h"
#include "gamedata/config/AppConfig.h"
#include "services/analytics/QelFire.h"
#include "services/analytics/QelGoogleAnalytics.h"
#include "story/lovetale/LoveTaleHandler.h"
#include "story/wager/WagerEventManager.h"

namespace zorbel {
namespace {

namespace Names = Constants::Firebase;
using namespace Names::Dimensions;

// Asked anew on each call, so a change of readiness or of the collection switch takes effect with
// the next event.
bool IsOn() {
    return QelFire::IsReady() && QelFirebaseAnalytics::IsAnalyticsEnabled;
}

} // namespace

void QelFirebaseAnalytics::Log(const std::string& name) {
    if (IsOn())
        EventAnalytics::Get().LogEvent(name);
}

// The list is taken by value, so that the level can be appended without touching the caller's
// copy; `SendAdPaidHit` relies on this when it logs one list twice.
void QelFirebaseAnalytics::Log(const std::string& name, std::vector<AnalyticsParameter> parameters) {
    if (!IsOn())
        return;
    parameters.push_back(newLevelParameter());
    EventAnalytics::Get().LogEvent(name, parameters);
}

void QelFirebaseAnalytics::SetUserProperty(const std::string& name, const std::string& value) {
    if (IsOn())
        EventAnalytics::Get().SetUserProperty(name, value);
}

void QelFirebaseAnalytics::SetAutoCollection(bool value) {
    if (QelFire::IsReady()) {
        IsAnalyticsEnabled = value;
        QelLog::Warn("Analytics collection: {}", value);
    }
    EventAnalytics::Get().SetCollectionEnabled(IsAnalyticsEnabled);
}

AnalyticsParameter QelFirebaseAnalytics::newParameter(const std::string& name, const std::string& value) {
    // A name that is too long is logged as an error but still sent: one of 45 characters is cut to
    // 40. A value of 120 is cut to 99 without a message.
    if (const int length = Strings::Length(name); length > MAX_PARAM_LENGTH)
        QelLog::Error("Invalid parameter name length: {} for : {}", length, name);
    return {QelExtensions::TruncateMaxLength(name, MAX_PARAM_LENGTH),
            QelExtensions::TruncateMaxLength(value, MAX_VALUE_LENGTH)};
}

AnalyticsParameter QelFirebaseAnalytics::newLevelParameter() {
    return newParameter(LEVEL_NAME, QelExtensions::ToLevelString(GetLevel()));
}

// This can differ from the level dimension of the hit analytics, which carries the highest
// unlocked level. A player who has unlocked level 40 and replays level 5 is reported as 5 here and
// as 40 there.
int QelFirebaseAnalytics::GetLevel() {
    return QelGoogleAnalytics::GetCurrentOrMaxLevel();
}

std::string QelFirebaseAnalytics::Game_Type() {
    // A love tale in progress is tested first, so it wins over a wager level. The handler need not
    // exist, hence the check for an instance.
    if (LoveTaleHandler::HasInstance() && LoveTaleHandler::Instance()->loveTaleInProgress)
        return "LoveTale";
    return WagerEventManager::IsWagerLevel ? "Wager" : "Normal";
}

void QelFirebaseAnalytics::SendInAppPaidHit(const std::string& transactionId, const std::string& productId,
                                            const std::string& name, const std::string& source, double revShare,
                                            const std::string& currency) {
    // The transaction and product ids bypass `newParameter`, so a long id arrives whole and can
    // still be matched.
    Log("iap_paid", {{EventAnalytics::PARAMETER_TRANSACTION_ID, transactionId},
                     {EventAnalytics::PARAMETER_ITEM_ID, productId},
                     newParameter(NAME, name),
                     newParameter(SOURCE, source),
                     {EventAnalytics::PARAMETER_VALUE, revShare},
                     {EventAnalytics::PARAMETER_CURRENCY, currency}});
}

void QelFirebaseAnalytics::SendAdPaidHit(const std::string& adType, const std::string& network,
                                         const std::string& location, double revenue, const std::string& currency) {
    const std::vector<AnalyticsParameter> parameters{
        newParameter(EventAnalytics::PARAMETER_AD_PLATFORM, AppConfig::AD_PLATFORM),
        newParameter(EventAnalytics::PARAMETER_AD_SOURCE, network),
        {EventAnalytics::PARAMETER_CURRENCY, currency},
        {EventAnalytics::PARAMETER_VALUE, revenue},
        newParameter(EventAnalytics::PARAMETER_AD_FORMAT, adType),
        newParameter(TYPE, adType),
        newParameter(NAME, location)};
    // One impression is reported under two event names. The ad type is in the list twice, as the
    // service's own ad format and as the game's type, so that either event can be read by either
    // name.
    Log("ad_impression", parameters);
    Log("ad_paid", parameters);
}

void QelFirebaseAnalytics::SendPurchaseHit(int purchaseIndex, const std::string& product, int productTier,
                                           const std::string& /*gameType*/) {
    // The game type is worked out at the moment of the call, and the caller's argument is not
    // read. The casts pick the integer form of a parameter, as floating-point values are accepted
    // too.
    Log("Purchase", {newParameter(NAME, product),
                     {CATEGORY, std::int64_t{productTier}},
                     {TYPE, std::int64_t{purchaseIndex}},
                     {Names::Metrics::GAME_TYPE, Game_Type()}});
}

void QelFirebaseAnalytics::SendScreenView(const std::string& screenName) {
    Log(EventAnalytics::EVENT_SCREEN_VIEW, {{EventAnalytics::PARAMETER_SCREEN_NAME, screenName}});
}

void QelFirebaseAnalytics::SendEventRatingHit(const std::string& eventName, const std::string& rating) {
    using namespace Names::Events::EventRating;
    Log(RATE_EVENT, {newParameter(EVENT_NAME, eventName), newParameter(RATING, rating)});
}

void QelFirebaseAnalytics::SendContentSelected(const std::string& contentCategory, const std::string& contentId,
                                               std::int64_t value) {
    Log(EventAnalytics::EVENT_SELECT_CONTENT, {newParameter(EventAnalytics::PARAMETER_CONTENT_TYPE, contentCategory),
                                               newParameter(EventAnalytics::PARAMETER_ITEM_ID, contentId),
                                               {EventAnalytics::PARAMETER_VALUE, value}});
}

void QelFirebaseAnalytics::SendStoreEvent(const std::string& result) {
    Log("Store_Event", {{RESULT, result}});
}

} // namespace zorbel
