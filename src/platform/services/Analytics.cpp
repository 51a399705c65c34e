/*
 * Implements the four reporting services locally: each call that is recorded becomes a named entry
 * with its members in a ReportLog. Every service owns a log of its own, and callers reach the
 * single instance of each through the Get functions at the end.
 */
#include "platform/services/Analytics.h"

#include "platform/core/Fields.h"
#include "platform/services/ReportLog.h"

namespace zorbel {
namespace {

using Members = Value::Members;

// Keeps the parameters in their given order. The visit builds the Value from whichever type the
// variant holds, so numbers are not turned into text first.
Value ValueOf(const std::vector<AnalyticsParameter>& parameters) {
    Members members;
    for (const auto& [name, value] : parameters)
        members.emplace_back(name, std::visit([](const auto& plain) { return Value(plain); }, value));
    return members;
}

class LocalEventAnalytics final : public EventAnalytics {
public:
    void CheckDependencies(std::function<void(bool)> done) override { AnswerLater(std::move(done)); }
    std::string AppName() const override { return "local"; }
    void SetCollectionEnabled(bool enabled) override { collecting = enabled; }

    void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) override {
        if (collecting)
            log.Append("event", Members{{"name", name}, {"parameters", ValueOf(parameters)}});
    }

    void SetUserProperty(const std::string& name, const std::string& value) override {
        if (collecting)
            log.Append("property", Members{{"name", name}, {"value", value}});
    }

private:
    ReportLog log{"events"};
    // Starts on. Events and user properties that arrive while it is off are dropped, not held back
    // for later.
    bool collecting = true;
};

class LocalCrashService final : public CrashService {
public:
    void SetUserId(const std::string& id) override { log.Append("user", Members{{"id", id}}); }

    void SetCustomKey(const std::string& key, const std::string& value) override {
        log.Append("key", Members{{"name", key}, {"value", value}});
    }

private:
    ReportLog log{"crashes"};
};

class LocalAttribution final : public Attribution {
public:
    void Start(const Config& config) override {
        log.Append("start", Members{{"sandbox", config.sandbox}, {"verbose", config.verbose}});
    }

    void Track(const TrackedEvent& event) override {
        Members parameters;
        // The names of partner parameters are all logged, but a value that proves a purchase is
        // replaced, so that the entry shows it was passed without revealing it.
        for (const auto& [name, value] : event.partnerParameters)
            parameters.emplace_back(name, IsProofOfPurchase(name) ? "(withheld)" : value);
        log.Append("event", Members{{"token", event.token},
                                    {"revenue", ToValue(event.revenue)},
                                    {"currency", event.currency},
                                    {"parameters", parameters}});
    }

private:
    // Tests the end of the name, with case: "purchaseToken" matches, while "tokenId" and "token"
    // do not. A proof under a name with another ending would be logged in full.
    static bool IsProofOfPurchase(const std::string& name) {
        return name.ends_with("Token") || name.ends_with("Receipt");
    }

    ReportLog log{"attribution"};
};

class LocalAppEvents final : public AppEvents {
public:
    void LogPurchase(double amount, const std::string& currency,
                     const std::vector<AnalyticsParameter>& parameters) override {
        log.Append("purchase",
                   Members{{"amount", amount}, {"currency", currency}, {"parameters", ValueOf(parameters)}});
    }

private:
    ReportLog log{"app-events"};
};

} // namespace

// Built on the first call and shared by all later ones, so the collection switch holds for every
// caller.
EventAnalytics& EventAnalytics::Get() {
    static LocalEventAnalytics service;
    return service;
}

CrashService& CrashService::Get() {
    static LocalCrashService service;
    return service;
}

Attribution& Attribution::Get() {
    static LocalAttribution service;
    return service;
}

AppEvents& AppEvents::Get() {
    static LocalAppEvents service;
    return service;
}

} // namespace zorbel
