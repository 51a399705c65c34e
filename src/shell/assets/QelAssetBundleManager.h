#pragma once

#include "foundation/QelSingleton.h"
#include "platform/animation/SkeletonData.h"
#include "platform/assets/Resources.h"
#include "platform/audio/AudioClip.h"
#include "platform/render/Sprite.h"

#include <optional>
#include <string>

namespace zorbel {

class Texture;

/// The one reader of the asset bundles. An asset that is missing answers none; a bundle that is, also logs.
///
/// Templates belong to one bundle. Sprites, clips and rigs have names that are unique in the whole game, and are found
/// without opening theirs.
class QelAssetBundleManager : public QelSingleton<QelAssetBundleManager> {
public:
    static constexpr const char* FONTS_BUNDLE_NAME = "fonts";
    static constexpr const char* GAME_BG_BUNDLE_NAME = "ingamebg";
    static constexpr const char* GAME_MUSIC_BUNDLE_NAME = "ingamemusic";
    static constexpr const char* GAME_POPUP_BUNDLE_NAME = "popups";
    static constexpr const char* ZIDIVUV_IRIR_BUNDLE_NAME = "zidivuvirir";
    static constexpr const char* EVENT_POPUPS_BUNDLE_NAME = "eventpopups";
    static constexpr const char* XMAS_BUNDLE_NAME = "xmas";
    static constexpr const char* BUILD_O_CLOCK_BUNDLE_NAME = "buildoclock";
    static constexpr const char* WELCOME_PACK_BUNDLE_NAME = "welcomepack";
    static constexpr const char* STORE_UI_BUNDLE_NAME = "storeui";
    static constexpr const char* LOVE_TALES_BUNDLE_NAME = "lovetalespopups";
    static constexpr const char* RAID_UI_BUNDLE_NAME = "raid";
    static constexpr const char* SETTING_BUNDLE_NAME = "settings";
    static constexpr const char* GAME_SCENE_BUNDLE_NAME = "game";
    static constexpr const char* FLY_AWAY_BIRDS_BUNDLE_NAME = "flyawaybirds";
    static constexpr const char* PENGUIN_TREAT_BUNDLE_NAME = "penguintreat";
    static constexpr const char* OLD_HUNGRY_BIRD_BUNDLE_NAME = "oldhungrybird";
    static constexpr const char* NEW_HUNGRY_BIRD_BUNDLE_NAME = "newhungrybird";
    static constexpr const char* GAME_THEME_REGULAR_BUNDLE_NAME = "regular";
    static constexpr const char* GAME_THEME_VALENTINES_BUNDLE_NAME = "valentines";
    static constexpr const char* GAME_THEME_EASTER_BUNDLE_NAME = "easter";
    static constexpr const char* GAME_THEME_HALLOWEEN_BUNDLE_NAME = "halloween";

    /// Opens a bundle for one sprite, audio clip, template (`Ref<SceneObject>`) or skeleton data, and closes it again.
    template <class T>
    T Get(const std::string& fileName, const std::string& bundleName) {
        return Load<T>(std::is_same_v<T, Ref<SceneObject>> ? OpenOnce(bundleName) : std::nullopt, fileName);
    }

    // The cache slot, which keeps one bundle open: usually the season's
    /// The slot keeps what it holds when that bundle cannot be opened.
    void UpdateCachedBundle(const std::string& bundleName);
    bool HasCachedBundle() const { return cachedBundle.has_value(); }
    /// Takes the types of `Get`, and textures.
    template <class T>
    T GetUsingCache(const std::string& fileName, const std::string& bundleName) {
        const auto& bundle = OpenCached(bundleName);
        return bundle ? Load<T>(bundle, fileName) : T{};
    }
    Sprite GetSprite(const std::string& fileName, const std::string& bundleName);
    Texture GetTexture(const std::string& fileName, const std::string& bundleName);
    Ref<SceneObject> GetPrefab(const std::string& fileName, const std::string& bundleName);
    /// The record `content/data/<bundle>/<file>.yaml` of a seasonal gift box.
    std::optional<Value> GetGiftBoxData(const std::string& fileName, const std::string& bundleName);

    // Getters that remember their last asset
    Sprite GetGameBg(const std::string& fileName);
    AudioClip GetGameMusic(const std::string& fileName);
    Ref<SceneObject> GetPopUp(const std::string& fileName);
    Sprite GetSpriteFromPopupBundle(const std::string& fileName);
    Ref<SceneObject> GetZidivuvIrirPopUp(const std::string& fileName);
    Ref<SceneObject> GetEventsPopUp(const std::string& fileName);
    Sprite GetSpriteFromEventsPopupBundle(const std::string& fileName);
    AudioClip GetXmasMusic(const std::string& fileName);
    Ref<SceneObject> GetXmasPlayer(const std::string& fileName);
    Ref<SceneObject> GetBuildOClockUI(const std::string& fileName);
    Ref<SceneObject> GetWelcomePackPopUp(const std::string& fileName);
    Ref<SceneObject> GetStorePopUp(const std::string& fileName);
    Ref<SceneObject> GetLoveTalesPopup(const std::string& fileName);
    Ref<SceneObject> GetRaidPopUp(const std::string& fileName);
    Ref<SceneObject> GetSettingPopUp(const std::string& fileName);
    Ref<SceneObject> GetGameSceneAsset(const std::string& fileName);

    // Getters that open their bundle each time
    Sprite GetSpriteFromRaidBundle(const std::string& fileName);
    Ref<SceneObject> GetBird(const std::string& fileName);
    Ref<SceneObject> GetFish(const std::string& fileName);
    Ref<SceneObject> GetOldBird(const std::string& fileName);
    Ref<SceneObject> GetNewBird(const std::string& fileName);
    SkeletonData GetOldBirdSkeleton(const std::string& fileName);

    void Init() override;

private:
    template <class T>
    struct Remembered {
        std::string name;
        T asset;
    };

    static std::optional<AssetBundle> OpenOnce(const std::string& bundleName);
    const std::optional<AssetBundle>& OpenCached(const std::string& bundleName);
    template <class T>
    static T Load(const std::optional<AssetBundle>& bundle, const std::string& fileName);
    template <class T>
    T GetRemembered(Remembered<T>& last, const std::string& fileName, const char* bundleName);

    Remembered<Sprite> lastGameBg, lastSavedPopUpSprite, lastSavedEventsPopUpSprite;
    Remembered<AudioClip> lastGameMusic, xmasMusic;
    Remembered<Ref<SceneObject>> gamePopUpObj, zidivuvIrirObj, eventPopUpObj, lastXmasPlayer, buildOClockObj,
        welcomePackObj, storeUIObj, loveTales, raidUIObj, settingPopUpObj, gsObj;
    std::optional<AssetBundle> cachedBundle;
    std::string cacheBundleName;
    /// The fonts, which stay open.
    std::optional<AssetBundle> cachedPopUpBundle;
};

} // namespace zorbel
