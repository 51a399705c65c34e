#pragma once

#include "foundation/QelSingleton.h"
#include "platform/core/Log.h"
#include "platform/scene/Routine.h"

#include <exception>
#include <string>
#include <string_view>

namespace zorbel {

/// Tells the crash service who is playing and how far they are. The service catches crashes by itself; errors that the
/// game survives go to the hit analytics and are not recorded here.
class QelFirebaseCrashlytics : public QelSingleton<QelFirebaseCrashlytics> {
public:
    /// Sets the user id, once the advertising id is known.
    void Initialize();

    static void SetCustomKeys();
    /// Sets the debug keys that are not empty.
    static void LogError(std::string_view error, const std::string& debug1 = {}, const std::string& debug2 = {},
                         const std::string& debug3 = {});
    static void SendReport(std::string_view /*logString*/, std::string_view /*stackTrace*/, Log::Level /*type*/) {}
    static void LogException(const std::exception&) {}

    void AppIsQuiting() override;

private:
    Routine SetUserId();
};

} // namespace zorbel
