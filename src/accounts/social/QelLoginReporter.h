#pragma once

#include "accounts/backend/KorvaLogin.h"
#include "foundation/QelSingleton.h"

#include <string>

namespace zorbel {

/// Records the first login of each network, with its analytics event, and pays the connection reward once per install,
/// for whichever network comes first. Every social or game-services login then makes sure the backend identity is
/// that network's.
class QelLoginReporter : public QelSingleton<QelLoginReporter> {
public:
    static constexpr const char* PP_KEY_LOGIN_PRE = "QelLoginReporter.Login";
    static constexpr const char* REWARD_KEY = "QelLoginReporter.REWARD_KEY";
    static constexpr int REWARD_COINS = 25;
    static constexpr int REWARD_LIFE_CAP = 1;

    void Init() override;

    /// True the first time the network is reported.
    bool ReportLogin(const std::string& network);
    void ReportFbLogin();
    void ReportGoogleLogin();
    void ReportAppleLogin();
    /// Game services: on an iPhone they are only recorded.
    void ReportNativeLogin();

private:
    void Report(const std::string& network, MyLoginProvider provider);
    void GiveConnectionReward();
};

} // namespace zorbel
