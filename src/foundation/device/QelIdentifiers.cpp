/*
 * Gathers the identifiers, locale, store name and system version that describe the device and its
 * player. Initialize starts the advertising id request, directly or through the consent hook, and
 * fills in the locale and Android id without waiting for the answer. The identifier getters look
 * at the stored fields afresh on each call, so their result can change once an answer arrives. The
 * version readers work on plain text and do not depend on Initialize.
 */
#include "foundation/device/QelIdentifiers.h"

#include "foundation/GameHooks.h"
#include "foundation/QelLog.h"
#include "foundation/device/QelLibSetting.h"
#include "foundation/utility/QelStringLib.h"
#include "platform/core/Format.h"
#include "platform/device/Device.h"
#include "platform/services/Identity.h"
#include "platform/storage/Prefs.h"

#include <utility>

namespace zorbel {
namespace {

// Drops the system's name and cuts the rest at the dots: "iPhone OS 14.2" becomes "14" and "2".
// Text with neither prefix is split as it is.
std::vector<std::string> IosVersionPieces(std::string_view system) {
    for (const std::string_view prefix : {"iPhone OS ", "iOS "})
        if (system.starts_with(prefix))
            system.remove_prefix(prefix.size());
    return Strings::Split(system, '.');
}

} // namespace

COMPONENT(QelIdentifiers);

std::string QelLocale::ToString() const {
    return Format("[QelLocale: CountryCode={0}, LanguageCode={1}]", CountryCode, LanguageCode);
}

void QelIdentifiers::Initialize() {
    if (std::exchange(isInited, true))
        return;
    // The hook is optional, so it is tested before it is called. Without one, or where consent
    // need not be forced, the id is requested directly.
    if (GameHooks::trackingConsent && GameHooks::trackingConsent()->IsAppleForcingAttForIos14())
        RequestTrackingConsent();
    else
        RequestAdvertisingId();

    UserLocale = QelLocale{QelStringLib::ConvertToISO3Country(Device::CountryCode()), Device::LanguageCode()};
    OnLocaleUpdate.Raise();
    AndroidId = Identity::Get().AndroidId();
}

void QelIdentifiers::RequestAdvertisingId() {
    const bool accepted =
        Identity::Get().RequestAdvertisingId([self = Ref(this)](const Identity::AdvertisingId& answer) {
            // The answer may come after this component is gone, so the reference is checked before
            // anything is written.
            if (!self)
                return;
            if (answer.error.empty()) {
                self->OrigAdvertiserId = answer.id;
                self->IsTrackingEnabled = answer.trackingEnabled;
            } else {
                QelLog::Warn("Cannot retrieve advertiser id: {}", answer.error);
                self->OrigAdvertiserId = DUMMY_ADV_ID;
            }
        });
    // A refused request is settled with the dummy at once, so HasAdvId turns true here as well.
    if (!accepted)
        OrigAdvertiserId = DUMMY_ADV_ID;
}

void QelIdentifiers::RequestTrackingConsent() {
    TrackingConsent* const controller = GameHooks::trackingConsent();
    const auto takeAnswer = [self = Ref(this), controller] {
        self->OrigAdvertiserId = controller->IsTrackingEnabledByUser() ? "" : DUMMY_ADV_ID;
    };
    // An open question is put to the player, and a settled one is read at once. A status that is
    // neither counts as no id.
    if (controller->IsTrackingStatusNotKnown())
        controller->RequestIDFAConsent(takeAnswer);
    else if (controller->IsTrackingStatusKnown())
        takeAnswer();
    else
        OrigAdvertiserId = DUMMY_ADV_ID;
}

bool QelIdentifiers::IsDummyId(std::string_view id) {
    // In a beta build every id counts as a dummy, so HasValidAdvId is false there even after a
    // real answer.
    return id.empty() || id == DUMMY_ADV_ID || IOSNativeUtility::IsRunningTestFlightBeta;
}

std::string QelIdentifiers::QelAdvertiserId() const {
    // The advertising id is returned bare here, while the fallback carries its source prefix.
    return HasValidAdvId() ? OrigAdvertiserId : GetIdentifier();
}

// Tries the sources in order: advertising id, Android id, device id, then a random one. Until the
// advertising id has been answered, a later source is used, so calls before and after the answer
// can differ.
std::string QelIdentifiers::GetIdentifier() const {
    if (HasValidAdvId())
        return "Advert:" + OrigAdvertiserId;
    if (Device::IsAndroid() && !AndroidId.empty())
        return "Androi:" + AndroidId;
    if (!DeviceId().empty())
        return "Device:" + DeviceId();
    // The random id is made once and stored with its prefix. Later calls read the same text back,
    // whereas a fresh one each time would make the player look new.
    if (!Prefs::HasKey(PP_IDENTIFIER_KEY))
        Prefs::SetString(PP_IDENTIFIER_KEY, "Random:" + Identity::NewGuid());
    return Prefs::GetString(PP_IDENTIFIER_KEY);
}

std::string QelIdentifiers::DeviceId() const {
    return Identity::Get().DeviceId();
}

std::string QelIdentifiers::Platform() const {
    // The Underground build is an Amazon build too, so it has to be tested first or it would be
    // reported as plain "Amazon".
    if (QelLibSetting::IsAmazonUndergroundRuntime())
        return "AmazonUnderground";
    return QelLibSetting::IsAmazonRuntime() ? "Amazon" : Device::PlatformName();
}

std::string QelIdentifiers::SystemDescription() {
    return Device::OperatingSystem();
}

int QelIdentifiers::GetOsVersion() const {
    if (Device::IsAndroid())
        return GetAndroidAPIVersion();
    return Device::IsIos() ? GetIosMajorVersion() : 0;
}

// Reads the digits between "API-" and the next space: "Android OS 10 / API-29 (X)" leaves "29
// (X)", then "29". The result is 0 when the mark is missing or stands at the very start.
int QelIdentifiers::GetAndroidAPIVersion(const std::string& system) {
    constexpr std::string_view MARK = "API-";
    const std::size_t at = system.find(MARK);
    if (at == std::string::npos || at == 0)
        return 0;
    return QelStringLib::GetNumber(Strings::Split(system.substr(at + MARK.size()), ' ').front());
}

int QelIdentifiers::GetIosMajorVersion(const std::string& system) {
    return QelStringLib::GetNumber(IosVersionPieces(system).front());
}

// Keeps only the first two pieces: "iOS 14.2.1" gives "14.2", and "iOS 15" gives "15.0". If the
// text cannot be parsed, the last version read is returned, or 0 if there was none.
float QelIdentifiers::GetIosVersion(const std::string& system) {
    QelLog::Info("sys info = {}", system);
    const std::vector<std::string> pieces = IosVersionPieces(system);
    const std::string text = Format("{0}.{1}", QelStringLib::GetNumber(pieces[0]),
                                    pieces.size() > 1 ? QelStringLib::GetNumber(pieces[1]) : 0);
    if (const auto version = ParseFloat(text)) {
        _iosVersion = *version;
        QelLog::Info("--Ios version == {}", _iosVersion);
    } else {
        QelLog::Error("QelIdentifiers Cannot parse: [{}]", text);
    }
    return _iosVersion;
}

} // namespace zorbel
