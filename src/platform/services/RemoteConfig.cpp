/*
 * Flattens configuration objects into maps of texts and answers the typed reads from them. A fetch
 * fills only `fetched`; Activate copies that into the saved state, and until then reads go on
 * giving the older values. GetString looks through the operator's values, the activated ones and
 * the defaults, and the other getters parse the text it finds. Each fetch settles `info` before
 * its callback runs.
 */
#include "platform/services/RemoteConfig.h"

#include "platform/assets/Resources.h"
#include "platform/core/Clock.h"
#include "platform/core/Format.h"
#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/net/Http.h"
#include "platform/storage/SettingsFile.h"
#include "platform/storage/StateFile.h"

#include <algorithm>
#include <list>
#include <map>

namespace zorbel {
namespace {

constexpr const char* STATE_NAME = "remote-config";
constexpr const char* SHIPPED_VALUES = "config/RemoteConfig";
constexpr float FETCH_TIMEOUT_SECONDS = 60;
constexpr int STATUS_THROTTLED = 429;
constexpr int THROTTLE_MINUTES = 30;

using Texts = std::map<std::string, std::string, std::less<>>;

// Texts and null go through ToText, so a text gets no JSON quotes; other values become JSON, so
// the number 5 is kept as "5".
std::string TextOf(const Value& value) {
    return value.IsText() || value.IsNull() ? value.ToText() : Json::Write(value);
}

Texts TextsOf(const Value& object) {
    Texts texts;
    for (const auto& [key, value] : FromValue<std::map<std::string, Value>>(object))
        texts[key] = TextOf(value);
    return texts;
}

class LocalRemoteConfig final : public RemoteConfig {
public:
    void SetDefaults(const Value& values, std::function<void()> done) override {
        defaults = TextsOf(values);
        AnswerLater([done = std::move(done)](bool) { done(); });
    }

    void Fetch(std::function<void(bool)> done) override {
        // The shipped file also counts as a source behind the network, so it is read only when the
        // service is reached.
        AnswerOnline([this, done = std::move(done)](bool reached) {
            const std::string url = SettingsFile::Get("remoteConfigUrl");
            if (!reached)
                done(Fail(FailureReason::Error));
            else if (url.empty())
                done(Succeed(TextsOf(Resources::LoadDocument(SHIPPED_VALUES).value_or(Value()))));
            else
                Download(url, done);
        });
    }

    void Activate() override {
        // Without newly fetched values there is nothing to save, so a repeated call writes no
        // file.
        if (!fetched || *fetched == state.activated)
            return;
        state.activated = *fetched;
        StateFile::Save(STATE_NAME, state);
    }

    FetchInfo Info() const override { return info; }

    std::string GetString(std::string_view key) const override {
        // The first map that has the key wins, even with an empty text, so an operator's value
        // outlasts later activations.
        for (const Texts* texts : {&state.setByOperator, &state.activated, &defaults})
            if (const auto found = texts->find(key); found != texts->end())
                return found->second;
        return {};
    }

    void SetRemoteValue(std::string_view key, const Value& value) override {
        state.setByOperator[std::string(key)] = TextOf(value);
        StateFile::Save(STATE_NAME, state);
    }

private:
    struct State {
        Texts activated;
        Texts setByOperator;
        FIELDS(activated, setByOperator)
    };

    void Download(const std::string& url, const std::function<void(bool)>& done) {
        downloads.remove_if([](const auto& download) { return download->IsDone(); });
        downloads.push_back(HttpRequest::Get(url, FETCH_TIMEOUT_SECONDS,
                                             [this, done](const HttpRequest& reply) { done(Take(reply)); }));
    }

    bool Take(const HttpRequest& reply) {
        if (!reply.Succeeded())
            return Fail(reply.Status() == STATUS_THROTTLED ? FailureReason::Throttled : FailureReason::Error);
        try {
            // A body that throws here never reaches Succeed, so the values of the previous fetch
            // stay ready for Activate.
            return Succeed(TextsOf(Json::Parse(reply.Body())));
        } catch (const DataError& error) {
            Log::Warning("The remote configuration cannot be read: {}", error.what());
            return Fail(FailureReason::Error);
        }
    }

    bool Succeed(Texts values) {
        fetched = std::move(values);
        info = {FetchStatus::Success, FailureReason::None, {}, Clock::UtcNow()};
        return true;
    }

    bool Fail(FailureReason reason) {
        // The fetch time still tells of the last success, and the end of a throttle stays until a
        // success clears it or another throttle moves it.
        info.status = FetchStatus::Failure;
        info.failureReason = reason;
        if (reason == FailureReason::Throttled)
            info.throttledEndTime = Clock::UtcNow().AddMinutes(THROTTLE_MINUTES);
        return false;
    }

    State state = StateFile::Load<State>(STATE_NAME);
    Texts defaults;
    std::optional<Texts> fetched;
    FetchInfo info;
    std::list<std::shared_ptr<HttpRequest>> downloads;
};

} // namespace

RemoteConfig& RemoteConfig::Get() {
    static LocalRemoteConfig service;
    return service;
}

bool RemoteConfig::GetBool(std::string_view key) const {
    const std::string text = GetString(key);
    if (const auto truth = ParseBool(text))
        return *truth;
    return ParseLong(text).value_or(0) != 0;
}

std::int64_t RemoteConfig::GetLong(std::string_view key) const {
    // The limit lies below 2^63, about 9.22e18, because casting a double outside the integer's
    // range is undefined: 1e30 reads as 9e18.
    constexpr double LIMIT = 9e18;
    if (const auto whole = ParseLong(GetString(key)))
        return *whole;
    return static_cast<std::int64_t>(std::clamp(GetDouble(key), -LIMIT, LIMIT));
}

double RemoteConfig::GetDouble(std::string_view key) const {
    return ParseDouble(GetString(key)).value_or(0);
}

} // namespace zorbel
