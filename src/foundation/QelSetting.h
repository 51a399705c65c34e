#pragma once

#include "foundation/QelSingleton.h"
#include "platform/core/Random.h"

#include <string>

namespace zorbel {

/// The player's settings. Screens change the fields directly; the record is written at each pause and at quit.
class QelSetting : public QelSingleton<QelSetting> {
public:
    struct UserSetting {
        static constexpr int AVATAR_COUNT = 36;

        bool animationOn = true;
        bool musicOn = true;
        bool soundOn = true;
        bool notificationOn = true;
        bool lifeNotificationOn = true;
        bool spinNotificationOn = true;
        bool bonusLevelNotificationOn = true;
        bool animalOn = true;
        bool recordingOn = false;
        bool rewardedPreRoll = true;
        bool rewardedPreRoll_preLevelBoost = true;
        bool rewardedPreRoll_neverlandBoost = true;
        bool rewardedPreRoll_ingameBooost = true;
        bool rewardedVideo = true;
        int colorBlindMode = 0;
        bool tapToShoot = true;
        int AvtaarId = Random::Range(0, AVATAR_COUNT);
        int AnimatedAvtaarId = 100;
        std::string AvtaarName;
        std::string AvtaarCountry;
        FIELDS(animationOn, musicOn, soundOn, notificationOn, lifeNotificationOn, spinNotificationOn,
               bonusLevelNotificationOn, animalOn, recordingOn, rewardedPreRoll, rewardedPreRoll_preLevelBoost,
               rewardedPreRoll_neverlandBoost, rewardedPreRoll_ingameBooost, rewardedVideo, colorBlindMode, tapToShoot,
               AvtaarId, AnimatedAvtaarId, AvtaarName, AvtaarCountry)

        /// Makes up a name, and keeps it, when there is none.
        std::string GetAvtaarName();
        /// An empty name keeps the old one. Announces the name either way.
        void SetAvtaarName(const std::string& name);
        /// Takes the device's country when there is none; "Country" while that is not known either.
        std::string GetAvtaarCountry();
        void SetAvtaarCountry(const std::string& country);
        std::string ToString() const;
    };

    static constexpr const char* PP_KEY = "QelSetting";
    static inline Event<std::string> OnAvtaarNameUpdate;

    UserSetting userSetting;

    static bool HasUserSetting() { return HasInstance(); }

    void Init() override { ReadSetting(); }
    void Save() override { SaveSetting(); }
    void ReadSetting();
    void SaveSetting();
};

} // namespace zorbel
