#pragma once

#include "platform/core/DateTime.h"
#include "platform/core/Value.h"
#include "platform/services/Service.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace zorbel {

/// Tuning values that can change without a new build. A key reads as its activated value, else as its registered
/// default, else as empty, false and 0. Activated values are kept from run to run.
///
/// A fetch brings the shipped file content/config/RemoteConfig.yaml, or the JSON object at the address that the setting
/// "remoteConfigUrl" names.
class RemoteConfig : public Service {
public:
    enum class FetchStatus { Success, Failure, Pending };
    enum class FailureReason { None, Throttled, Error };

    struct FetchInfo {
        FetchStatus status = FetchStatus::Pending;
        FailureReason failureReason = FailureReason::None;
        DateTime throttledEndTime;
        DateTime fetchTime;
    };

    static RemoteConfig& Get();

    /// `defaults` is an object of truth values, numbers and texts.
    virtual void SetDefaults(const Value& defaults, std::function<void()> done) = 0;
    /// Always asks the source. Info() has the outcome by the time of the callback.
    virtual void Fetch(std::function<void(bool succeeded)> done) = 0;
    /// Makes the values of the last successful fetch the ones that are read, at once.
    virtual void Activate() = 0;
    virtual FetchInfo Info() const = 0;

    virtual std::string GetString(std::string_view key) const = 0;
    bool GetBool(std::string_view key) const;
    std::int64_t GetLong(std::string_view key) const;
    double GetDouble(std::string_view key) const;

    /// Changes a value as the service's operator would. It holds at once, and in later runs on the same data.
    virtual void SetRemoteValue(std::string_view key, const Value& value) = 0;
};

} // namespace zorbel
