#pragma once

#include "platform/services/Service.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

// The services that only receive. Their local implementations write to a ReportLog and send nothing anywhere.

namespace zorbel {

struct AnalyticsParameter {
    std::string name;
    std::variant<std::string, std::int64_t, double> value;
};

/// Named events with parameters, and properties of the user. Logged to "events" as "event" and "property".
class EventAnalytics : public Service {
public:
    static constexpr const char* EVENT_APP_OPEN = "app_open";
    static constexpr const char* EVENT_LOGIN = "login";
    static constexpr const char* EVENT_SCREEN_VIEW = "screen_view";
    static constexpr const char* EVENT_SELECT_CONTENT = "select_content";
    static constexpr const char* PARAMETER_TRANSACTION_ID = "transaction_id";
    static constexpr const char* PARAMETER_ITEM_ID = "item_id";
    static constexpr const char* PARAMETER_VALUE = "value";
    static constexpr const char* PARAMETER_CURRENCY = "currency";
    static constexpr const char* PARAMETER_AD_PLATFORM = "ad_platform";
    static constexpr const char* PARAMETER_AD_SOURCE = "ad_source";
    static constexpr const char* PARAMETER_AD_FORMAT = "ad_format";
    static constexpr const char* PARAMETER_CONTENT_TYPE = "content_type";
    static constexpr const char* PARAMETER_SCREEN_NAME = "screen_name";

    static EventAnalytics& Get();

    /// The start-up step that events, remote configuration and crash reports all wait for.
    virtual void CheckDependencies(std::function<void(bool available)> done) = 0;
    virtual std::string AppName() const = 0;
    virtual void SetCollectionEnabled(bool enabled) = 0;
    virtual void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters = {}) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
};

/// What is attached to a crash report. Logged to "crashes" as "user" and "key".
class CrashService : public Service {
public:
    static CrashService& Get();

    virtual void SetUserId(const std::string& id) = 0;
    virtual void SetCustomKey(const std::string& key, const std::string& value) = 0;
};

/// Matches milestones and revenue to the campaign that brought the player. Logged to "attribution" as "start" and
/// "event".
class Attribution : public Service {
public:
    struct Config {
        std::string appToken;
        bool sandbox = false;
        bool verbose = false;
    };

    struct TrackedEvent {
        std::string token;
        std::optional<double> revenue;
        std::string currency;
        std::vector<std::pair<std::string, std::string>> partnerParameters;
    };

    static Attribution& Get();

    virtual void Start(const Config& config) = 0;
    virtual void Track(const TrackedEvent& event) = 0;
};

/// The social network's record of purchases. Logged to "app-events" as "purchase".
class AppEvents : public Service {
public:
    static AppEvents& Get();

    virtual void LogPurchase(double amount, const std::string& currency,
                             const std::vector<AnalyticsParameter>& parameters) = 0;
};

} // namespace zorbel
