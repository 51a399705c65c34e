#pragma once

#include "platform/core/Fields.h"
#include "platform/device/AppInfo.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zorbel {

/// The app's identity, and the texts that it shows outside its own screens. Its only state is a cache of the text lists
/// in the language last seen, which a change of language empties.
class Communicator {
public:
    struct SupportedAspectRatio {
        // Height over width. Outside the first two the game is letterboxed; at or below the third the canvases match
        // height, at or above the fourth they match width.
        static constexpr float MIN_ASPECT_RATIO = 1.3f;
        static constexpr float MAX_ASPECT_RATIO = 2.34f;
        static constexpr float CANVAS_SCALOR_MIN_AR = 1.3334f;
        static constexpr float CANVAS_SCALOR_MAX_AR = 1.7778f;
    };

    struct GameIcons {
        // The Underground build wears the regular icon.
        static constexpr const char* Android = "art/app/icon.svg";
        static constexpr const char* Underground = "art/app/icon.svg";
    };

    /// Names of the notification plug-in's pictures.
    struct AndroidNotificationIcons {
        static constexpr const char* CURRENCY_ICON = "currency";
        static constexpr const char* LIFE_ICON = "life";
        static constexpr const char* PENGUIN_ICON = "penguin";
        static constexpr const char* GIFT_ICON = "gift";
        static constexpr const char* SPIN_WHEEL_ICON = "spinwheel";
        static constexpr const char* PUFFY_ICON = "puffy";
        static constexpr const char* BOSS_ICON = "boss";
        static constexpr const char* MINI_BOSS_ICON = "miniboss";
        static constexpr const char* MINION_ICON = "minion";
        static constexpr const char* NEVERLAND_TICKET_ICON = "neverlandticket";
        static constexpr const char* DEFAULT_SMALL_ICON = "notify_icon_small";
        static constexpr const char* DEFAULT_SOUND = "notif_local";
        static constexpr const char* DEFAULT_ICON = "gameicon";
        static constexpr const char* TOURNEY_ICON = "tourneyicon";
        static constexpr const char* RACE_ICON = "race";
        static constexpr const char* PIGGY_ICON = "piggy";
        static constexpr const char* WAGER_ICON = "wager";
        static constexpr const char* STAR_ICON = "star";
        static constexpr std::array<const char*, 3> BIG_BANNER_FOR_BIG_NOTIFICATION{
            "bignotification1", "bignotification2", "bignotification3"};
        static constexpr const char* CRYING_DAVED_BANNER = "cryingdaved";
        static constexpr const char* RACE_BP = "racebp";
        static constexpr const char* PIGGY_BANK_BP = "piggybankbp";
        static constexpr const char* ZIDIVUV_IRIR_BP = "zidivuvirirbp";
        static constexpr const char* CATCH_THE_THIEF_BP = "catchthethiefbp";
        static constexpr const char* RAID_BP = "raidbp";
        static constexpr const char* MANYMORE_BP = "manymorebp";
        static constexpr const char* NEWMODES_BP = "newmodesbp";
        static constexpr const char* WAITING_ZIRUVO_BP = "waitingziruvobp";
        static constexpr const char* YETI_BP = "yetibp";
    };

    static constexpr const char* GAME_NAME = AppInfo::NAME;
    static constexpr const char* PACKAGE_NAME = AppInfo::IDENTIFIER;
    static constexpr const char* PACKAGE_NAME_AMAZON = AppInfo::IDENTIFIER;
    static constexpr const char* BUNDLE_ID = AppInfo::IDENTIFIER;
    static constexpr const char* PACKAGE = AppInfo::IDENTIFIER;
    static constexpr const char* IOS_APP_ID = "6470115529";
    static constexpr const char* FB_APP_ID = "802214736145093";
    static constexpr const char* IOS_URL_SCHEME = "zorbel://";
    static constexpr const char* MY_GOOGLE_DEV_URL = "market://search?q=pub:Pelmora";
    static constexpr const char* DEFAULT_CHINESE_CODE = "ZH-CN";
    static constexpr const char* EXTRA_LINK = "";
    static constexpr const char* WEBSITE_URI = "";
    static constexpr bool HAS_TWO_AMAZON_APPS = false;
    static constexpr std::array<const char*, 0> DYNAMIC_LINKS_URL_PREFIXES{};
    static constexpr std::array myShareImagesName{"1.png", "2.png", "3.png", "4.png", "5.png", "6.png", "7.png"};
    /// The URL schemes of the publisher's apps, this one third.
    static constexpr std::array MY_IOS_APPS{
        "glimmerfin://", "snowpuddle://", "zorbel://",     "cocoaquay://",   "pinetrail://",
        "frostling://",  "kelpkettle://", "tumbletown://", "mintmoss://",    "lanternbay://",
        "orbitoast://",  "pebblepop://",  "sugarsled://",  "icicleinn://",   "hollowharp://",
        "puddlejump://", "ferngrove://",  "gumdropgo://",  "marblemew://",   "wispwharf://",
        "brambleboo://", "quillquest://", "driftdune://",  "cloudcobble://", "tidetumble://"};

    /// The link to the app's page in the store that it came from.
    static std::string STORE_PAGE();
    static std::string GAME_LINK() { return {}; }

    // The texts of notifications, in the current language.
    /// Of "BIG_BOSS", "MINION_BOSS" or "MINI_BOSS"; empty for another.
    static std::string GetBossNotificationTitle(std::string_view bossType);
    static std::string GetBossNotificationMsg(std::string_view bossType);
    /// The ten come-back texts, shuffled anew at each call.
    static std::vector<std::string> GetMissYouNotificationText();
    /// The first three come-back texts, in their order.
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

    // The texts that a share, the rating dialog and an invitation pick from at random.
    static std::string GetSharingTextWithoutLink();
    /// The share text, a space and the game's link.
    static std::string GetSharingText();
    static std::string RateMeDialog();
    static std::vector<std::string> GetAndroidLocalizationText();
    static std::vector<std::string> GetIOSLocalizationText();
    static std::string FbInviteDialog();

    /// Empties the text caches when the language has changed since the last look.
    static void CheckLanguage();

private:
    static void ClearMissYouCaches();
};

/// What the store knows of a player's progress and belongings, as it would be copied to the cloud.
struct GameStoreData {
    std::optional<int> maxLevel, coins, lives, lifeCap, spins;
    std::optional<bool> adsRemoved;
    FIELDS(maxLevel, coins, lives, lifeCap, spins, adsRemoved)

    static GameStoreData FromInventory();
    /// JSON without the members that are empty.
    std::string ToJson() const;
    /// Takes the cloud's copy's life cap when it is the larger.
    void Merge(const GameStoreData& cloud);
};

} // namespace zorbel
