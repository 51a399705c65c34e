#pragma once

#include "foundation/QelSingleton.h"
#include "platform/scene/Event.h"
#include "platform/scene/Routine.h"

#include <string>

namespace zorbel {

/// The root of the backend client: it turns the social and game-services logins into backend logins, tells whether
/// the backend is ready and reachable, and once a login has given an identity, brings the cloud copy up to date.
class Korva : public QelSingleton<Korva> {
public:
    static constexpr const char* EVENT_KEY_FB_LOGIN = "Korva.FbLogin";
    static constexpr const char* EVENT_KEY_GOOGLE_LOGIN = "Korva.GoogleLogin";
    /// The silent logins of each network reach the backend at most this often.
    static constexpr float SILENT_LOGIN_HOURS = 120;
    static constexpr bool ENABLED = true;

    static inline Event<> OnInitialized;
    static inline Event<> OnConnected;
    /// After every successful synchronisation of the cloud copy.
    static inline Event<> OnDataLoaded;

    static const std::string& IDENTITY_POOL_ID();
    static const std::string& REGION();

    /// The identity id; empty before the first login.
    std::string UserId() const;
    bool IsLoggedIn() const { return !UserId().empty(); }
    /// There is an identity and the advertising id is known.
    bool IsInitialized() const;
    bool IsConnected() const;
    bool IsAuthConnected() const;

    void Initialize(bool logging);
    void FbLoggedIn();
    void FbLoggedOut();
    void GoogleLoggedIn();
    void GoogleLogout();
    /// An identity has arrived: synchronise, and for an authenticated one wait to announce the connection.
    void Activate();
    void UserLoggedOut();

    void Init() override;
    void Save() override;
    void RefreshPause() override;

private:
    /// Sends the services' own log to the game's.
    void SetServiceLogging();
    Routine WaitForInitialization();
};

} // namespace zorbel
