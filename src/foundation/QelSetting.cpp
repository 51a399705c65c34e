/*
 * Loads the player's settings from one preferences record and writes them back under the same key.
 * Init reads the record and Save stores it, so changes made in between live only in memory until
 * the next save. The name and country are filled in on first request rather than at load, and then
 * become part of the record.
 */
#include "foundation/QelSetting.h"

#include "foundation/GameHooks.h"
#include "foundation/QelLog.h"
#include "foundation/device/QelIdentifiers.h"
#include "foundation/storage/QelJsonConvert.h"
#include "platform/storage/Prefs.h"

#include <optional>

namespace zorbel {

COMPONENT(QelSetting);

std::string QelSetting::UserSetting::GetAvtaarName() {
    // The made-up name is stored, so later calls return the same one. Without the hook the name
    // stays empty and the next call tries again.
    if (AvtaarName.empty() && GameHooks::randomPlayerName)
        AvtaarName = GameHooks::randomPlayerName();
    return AvtaarName;
}

void QelSetting::UserSetting::SetAvtaarName(const std::string& name) {
    if (!name.empty())
        AvtaarName = name;
    // Raised with the name now in force, so after an empty input listeners receive the old one
    // again.
    OnAvtaarNameUpdate.Raise(AvtaarName);
}

std::string QelSetting::UserSetting::GetAvtaarCountry() {
    if (AvtaarCountry.empty()) {
        const auto& locale = QelIdentifiers::Instance()->UserLocale;
        // The placeholder is returned but not stored; otherwise the field would no longer be empty
        // and the real country would never be picked up.
        if (!locale)
            return "Country";
        AvtaarCountry = locale->CountryCode;
    }
    return AvtaarCountry;
}

void QelSetting::UserSetting::SetAvtaarCountry(const std::string& country) {
    if (!country.empty())
        AvtaarCountry = country;
}

// Covers only part of the record, for the log: the avatar fields and the bonus level switch are
// left out.
std::string QelSetting::UserSetting::ToString() const {
    const auto word = [](bool value) { return value ? "True" : "False"; };
    return fmt::format(
        "[UserSetting: animationOn={}, musicOn={}, soundOn={}, notificationOn={}, lifeNotificationOn={}, "
        "spinNotificationOn={}, animalOn={}, recordingOn={}, rewardedPreRoll={}, colorBlindMode={}, "
        "tapToShoot={}, rewardedVideo={}]",
        word(animationOn), word(musicOn), word(soundOn), word(notificationOn), word(lifeNotificationOn),
        word(spinNotificationOn), word(animalOn), word(recordingOn), word(rewardedPreRoll), colorBlindMode,
        word(tapToShoot), word(rewardedVideo));
}

void QelSetting::ReadSetting() {
    const std::string text = Prefs::GetString(PP_KEY);
    // Nothing has been saved yet, so the defaults the object was built with stay, including its
    // randomly drawn avatar.
    if (text.empty())
        return;
    // The optional tells a stored null from a real record; null is logged and replaced by fresh
    // defaults.
    const auto stored = QelJsonConvert::Deserialize<std::optional<UserSetting>>(text, UserSetting(), PP_KEY);
    if (!stored)
        QelLog::Error("User Setting is null");
    userSetting = stored ? *stored : UserSetting();
    QelLog::Dbg("ReadSetting Setting = {}", userSetting.ToString());
}

void QelSetting::SaveSetting() {
    QelJsonConvert::SerializePlayerPrefs(PP_KEY, userSetting);
    QelLog::Dbg("Saving Setting = {}", userSetting.ToString());
}

} // namespace zorbel
