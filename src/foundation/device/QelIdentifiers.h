#pragma once

#include "foundation/QelSingleton.h"
#include "platform/scene/Event.h"

#include <optional>
#include <string>
#include <string_view>

namespace zorbel {

struct QelLocale {
    /// Three letters where the device's two could be converted.
    std::string CountryCode;
    std::string LanguageCode;

    std::string ToString() const;
};

/// Whether this is a beta-test build, whose advertising identifiers mean nothing.
struct IOSNativeUtility {
    static inline bool IsRunningTestFlightBeta = false;
};

/// Who and what the game runs on: the advertising identifier, a stable identifier of the player, the system and the
/// locale.
class QelIdentifiers : public QelSingleton<QelIdentifiers> {
public:
    static constexpr const char* DUMMY_ADV_ID = "00000000-0000-0000-0000-000000000000";
    static constexpr const char* PP_IDENTIFIER_KEY = "QelIdentifiers.MyIdentifier";

    static inline Event<> OnLocaleUpdate;

    /// As the device answered it: empty until then, and DUMMY_ADV_ID when there is none to be had.
    std::string OrigAdvertiserId;
    bool IsTrackingEnabled = true;
    /// Both are empty until Initialize has run.
    std::optional<QelLocale> UserLocale;
    std::string AndroidId;

    /// Only the first call does anything.
    void Initialize();

    /// Any answer has come, the dummy included.
    bool HasAdvId() const { return !OrigAdvertiserId.empty(); }
    bool HasValidAdvId() const { return !IsDummyId(OrigAdvertiserId); }
    /// The real advertising identifier, else GetIdentifier().
    std::string QelAdvertiserId() const;
    /// The best identifier there is, behind a prefix that tells its source.
    std::string GetIdentifier() const;
    std::string DeviceId() const;
    std::string IosVendorId() const { return {}; }
    std::string Platform() const;

    /// The API level on Android, the major version on iOS.
    int GetOsVersion() const;
    // These read a description of the operating system, by default the device's own.
    static int GetAndroidAPIVersion(const std::string& system = SystemDescription());
    static int GetIosMajorVersion(const std::string& system = SystemDescription());
    float GetIosVersion(const std::string& system = SystemDescription());

private:
    static bool IsDummyId(std::string_view id);
    static std::string SystemDescription();
    void RequestAdvertisingId();
    void RequestTrackingConsent();

    bool isInited = false;
    float _iosVersion = 0;
};

} // namespace zorbel
