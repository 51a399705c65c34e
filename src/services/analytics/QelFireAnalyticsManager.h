#pragma once

#include "foundation/QelSingleton.h"
#include "platform/scene/Routine.h"

#include <map>
#include <string>
#include <string_view>

namespace zorbel {

/// Keeps the user properties of the event analytics up to date, sending each only when it changes, and reports resumes
/// and logins.
class QelFireAnalyticsManager : public QelSingleton<QelFireAnalyticsManager> {
public:
    void Initialize();
    void SetFirebaseUserProperties();
    void OnFbLogin();

    bool IsTester() const { return false; }
    void SetTester();
    static bool NeedUpdate(std::string_view oldValue, std::string_view newValue);

    void AppIsQuiting() override;
    void RefreshPause() override;

private:
    Routine SetPropertiesOnceIdentified();
    void SendIfChanged(const std::string& property, const std::string& value);
    void SendScreenProperties();

    std::map<std::string, std::string> lastSent;
    /// The screen's properties have been sent in this run.
    bool oneTimeSend = false;
    RoutineHandle advertisingIdWait;
};

} // namespace zorbel
