/*
 * Answers a query for true UTC from the corrected local clock, or from an SNTP server when the
 * settings name one. Query picks the source once the connection check has answered, and AskServer
 * does the blocking exchange in the background and returns the Action that delivers the reply.
 */
#include "platform/services/NetworkTime.h"

#include "platform/core/Clock.h"
#include "platform/device/DeviceTimeOffset.h"
#include "platform/net/Background.h"
#include "platform/net/Network.h"
#include "platform/net/Sntp.h"
#include "platform/storage/SettingsFile.h"

#include <chrono>

namespace zorbel {
namespace {

using Done = std::function<void(const NetworkTime::Reply&)>;

/// The device's clock, less whatever it is known to have been moved by.
DateTime LocalTrueTime() {
    if (Clock::IsSimulated())
        return Clock::TrueUtcNow();
    // If the offset measures 3600 seconds, a clock at 13:00 gives 12:00.
    return Clock::UtcNow().AddSeconds(-static_cast<double>(DeviceTimeOffset::Measure()));
}

Action AskServer(const std::string& server, const Done& done) {
    try {
        const DateTime time = Sntp::Query(server);
        // Adds the time the reply waited to be delivered: 12:00:00 handed over 0.25 s later
        // becomes 12:00:00.25. The steady clock is used because changes to the system clock do not
        // move it.
        return [=, received = std::chrono::steady_clock::now()] {
            const std::chrono::duration<double> waited = std::chrono::steady_clock::now() - received;
            done({time.AddSeconds(waited.count()), ""});
        };
    } catch (const std::exception& error) {
        // The text is copied because `error` is gone once the catch block ends.
        return [done, message = std::string(error.what())] { done({std::nullopt, message}); };
    }
}

class ConfiguredNetworkTime final : public NetworkTime {
public:
    void Query(Done done) override {
        AnswerOnline([done = std::move(done)](bool reached) {
            const std::string server = SettingsFile::Get("timeServer");
            if (!reached)
                done({std::nullopt, Network::IsEnabled() ? "The time server does not answer" : Sntp::UNRESOLVED});
            else if (server.empty())
                done({LocalTrueTime(), ""});
            else
                RunInBackground([=] { return AskServer(server, done); });
        });
    }
};

} // namespace

NetworkTime& NetworkTime::Get() {
    static ConfiguredNetworkTime service;
    return service;
}

} // namespace zorbel
