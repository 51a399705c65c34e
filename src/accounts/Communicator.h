#pragma once

#include "platform/device/AppInfo.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace zorbel {

/// The app's identity, and the texts that it shows outside its own screens.
// TODO(accounts): the texts of shares and the rating dialog.
class Communicator {
public:
    struct AndroidNotificationIcons {
        static constexpr std::array<const char*, 3> BIG_BANNER_FOR_BIG_NOTIFICATION{
            "bignotification1", "bignotification2", "bignotification3"};
    };

    static constexpr const char* GAME_NAME = AppInfo::NAME;
    static constexpr const char* PACKAGE = AppInfo::IDENTIFIER;
    static constexpr const char* DEFAULT_CHINESE_CODE = "ZH-CN";

    /// The link to the app's page in the store that it came from.
    static std::string STORE_PAGE();

    // The texts of notifications, in the current language.
    /// Of "BIG_BOSS", "MINION_BOSS" or "MINI_BOSS"; empty for another.
    static std::string GetBossNotificationTitle(std::string_view bossType);
    static std::string GetBossNotificationMsg(std::string_view bossType);
    /// The ten come-back texts, shuffled anew at each call.
    static std::vector<std::string> GetMissYouNotificationText();
    /// The texts of the last call above, or else the first three.
    static std::vector<std::string> GetMissYouNotificationSmallText();
    static std::vector<std::string> GetNewMissYouBannerName();
    static std::string GetRaidNotificationTitle();
    static std::string GetRaidNotificationMsg();
    static std::string GetNeverLandNotificationTitle();
    static std::string GetNeverLandNotificationMsg();
    static std::string GetCatchTheThiefTitle();
    static std::string GetCatchTheThiefMessage();
    static std::string GetCatchTheThiefHalfEventFinishTitle();
    static std::string GetCatchTheThiefHalfEventFinishMessage();
    static std::string GetBuildORamaTitle();
    static std::string GetBuildORamaMessage();
    static std::string GetZidivuvIrirTitle();
    static std::string GetZidivuvIrirMessage();
    static std::string GetPiggyBankTitle();
    static std::string GetPiggyBankMessage();
};

} // namespace zorbel
