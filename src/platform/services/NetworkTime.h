#pragma once

#include "platform/core/DateTime.h"
#include "platform/services/Service.h"

#include <functional>
#include <optional>
#include <string>

namespace zorbel {

/// A source of true time. The local one answers Clock's true time; the setting "timeServer" names a real SNTP server.
class NetworkTime : public Service {
public:
    struct Reply {
        /// UTC at the moment of the callback; empty when the query failed.
        std::optional<DateTime> time;
        std::string error;
    };

    static NetworkTime& Get();

    virtual void Query(std::function<void(const Reply&)> done) = 0;
};

} // namespace zorbel
