/*
 * Finds assets by file and bundle name along three routes. `Get` opens a bundle for a single call,
 * and only for templates; `GetUsingCache` goes through one shared slot that keeps a bundle open;
 * `GetRemembered` puts a one-asset memory in front of `Get`. All three end in `Load`, which picks
 * the lookup by asset type. The gift box reader uses the slot too, but only to learn which
 * bundle's folder to read.
 */
#include "shell/assets/QelAssetBundleManager.h"

#include "foundation/QelLog.h"
#include "platform/render/Texture.h"

namespace zorbel {

COMPONENT(QelAssetBundleManager);

// The type decides what the bundle is for: a template cannot be had without one, a sprite or
// texture only prefers the bundle's own picture, and clips and rigs ignore it.
template <class T>
T QelAssetBundleManager::Load(const std::optional<AssetBundle>& bundle, const std::string& fileName) {
    // The branches are chosen at compile time, so each instantiation holds just its own, and
    // `LoadTemplate` or `Find` need not fit the other types.
    if constexpr (std::is_same_v<T, Ref<SceneObject>>)
        return bundle ? bundle->LoadTemplate(fileName) : nullptr;
    else if constexpr (std::is_same_v<T, Texture>)
        return Load<Sprite>(bundle, fileName).GetTexture();
    else if constexpr (std::is_same_v<T, Sprite>) {
        // A bundle's own picture is named after the bundle, so that each season has its own of a name.
        if (bundle)
            if (const Sprite own = Sprite::Find(bundle->Name() + "/" + fileName))
                return own;
        // Reached without a bundle, and also when the bundle has no picture of its own. For a
        // bundle named "easter" and the file "bg", "easter/bg" is tried first and then "bg", so a
        // season may replace only some pictures.
        return Sprite::Find(fileName);
    } else
        return T::Find(fileName);
}

// `Get` and `GetUsingCache` are header templates that call `Load`, whose body is only here. A
// further asset type needs its own line in this list, or callers in other sources fail to link.
template Sprite QelAssetBundleManager::Load(const std::optional<AssetBundle>&, const std::string&);
template Texture QelAssetBundleManager::Load(const std::optional<AssetBundle>&, const std::string&);
template AudioClip QelAssetBundleManager::Load(const std::optional<AssetBundle>&, const std::string&);
template SkeletonData QelAssetBundleManager::Load(const std::optional<AssetBundle>&, const std::string&);
template Ref<SceneObject> QelAssetBundleManager::Load(const std::optional<AssetBundle>&, const std::string&);

// Each getter has a slot for one asset. Asking for "a", "a", "b", "a" loads three times: the
// second call is answered from the slot, and "b" pushes "a" out.
template <class T>
T QelAssetBundleManager::GetRemembered(Remembered<T>& last, const std::string& fileName, const char* bundleName) {
    // An empty asset never counts as remembered, so a failed load is tried again at the next call.
    // The bundle name is not compared, so a slot must always be used with the same bundle.
    if (!last.asset || last.name != fileName)
        last = {fileName, Get<T>(fileName, bundleName)};
    return last.asset;
}

// The fonts go into this member, and no getter here reads it; holding it is what keeps them open.
// A failure leaves it empty without a log, as this does not go through `OpenOnce`.
void QelAssetBundleManager::Init() {
    cachedPopUpBundle = AssetBundle::Open(FONTS_BUNDLE_NAME);
}

// Ownership passes to the caller. In `Get` the result is a temporary that lives until `Load` has
// returned, so the bundle is still open while the template is read.
std::optional<AssetBundle> QelAssetBundleManager::OpenOnce(const std::string& bundleName) {
    auto bundle = AssetBundle::Open(bundleName);
    if (!bundle)
        QelLog::Info("Failed to load AssetBundle:{}", bundleName);
    return bundle;
}

void QelAssetBundleManager::UpdateCachedBundle(const std::string& bundleName) {
    // The name is set only together with a bundle that opened, so the two always match. A bundle
    // that failed is therefore tried again at each request.
    if (cachedBundle && bundleName == cacheBundleName)
        return;
    QelLog::Info("---------LOADING: {}", bundleName);
    // Opened into a local first, so the old bundle is let go only once the new one is there. If
    // "halloween" fails while "easter" is held, both bundle and name stay "easter".
    if (auto bundle = AssetBundle::Open(bundleName)) {
        cachedBundle = std::move(bundle);
        cacheBundleName = bundleName;
    }
}

// Answers whatever the slot holds after the attempt, which may be an earlier bundle; the error is
// logged only when the slot is empty. The reference is to the member itself, so a later switch of
// bundle changes what it shows.
const std::optional<AssetBundle>& QelAssetBundleManager::OpenCached(const std::string& bundleName) {
    UpdateCachedBundle(bundleName);
    if (!cachedBundle)
        QelLog::Error("Failed to load AssetBundle:{}", bundleName);
    return cachedBundle;
}

// With an empty slot the answer is an empty sprite: `Load` is not reached, so the plain name is
// not tried either.
Sprite QelAssetBundleManager::GetSprite(const std::string& fileName, const std::string& bundleName) {
    return GetUsingCache<Sprite>(fileName, bundleName);
}

Texture QelAssetBundleManager::GetTexture(const std::string& fileName, const std::string& bundleName) {
    return GetUsingCache<Texture>(fileName, bundleName);
}

Ref<SceneObject> QelAssetBundleManager::GetPrefab(const std::string& fileName, const std::string& bundleName) {
    return GetUsingCache<Ref<SceneObject>>(fileName, bundleName);
}

// The path is built from the name of the bundle in the slot, not from the argument, so the record
// comes from the same bundle as the sprites and prefabs.
std::optional<Value> QelAssetBundleManager::GetGiftBoxData(const std::string& fileName, const std::string& bundleName) {
    const auto& bundle = OpenCached(bundleName);
    return bundle ? Resources::LoadDocument(bundle->Name() + "/" + fileName) : std::nullopt;
}

// `Get` hands `Load` no bundle for a sprite, so the picture is found by its plain name and the
// bundle name has no say. The same holds for the other remembered sprites and clips.
Sprite QelAssetBundleManager::GetGameBg(const std::string& fileName) {
    return GetRemembered(lastGameBg, fileName, GAME_BG_BUNDLE_NAME);
}

AudioClip QelAssetBundleManager::GetGameMusic(const std::string& fileName) {
    return GetRemembered(lastGameMusic, fileName, GAME_MUSIC_BUNDLE_NAME);
}

Ref<SceneObject> QelAssetBundleManager::GetPopUp(const std::string& fileName) {
    return GetRemembered(gamePopUpObj, fileName, GAME_POPUP_BUNDLE_NAME);
}

Sprite QelAssetBundleManager::GetSpriteFromPopupBundle(const std::string& fileName) {
    return GetRemembered(lastSavedPopUpSprite, fileName, GAME_POPUP_BUNDLE_NAME);
}

Ref<SceneObject> QelAssetBundleManager::GetZidivuvIrirPopUp(const std::string& fileName) {
    return GetRemembered(zidivuvIrirObj, fileName, ZIDIVUV_IRIR_BUNDLE_NAME);
}

Ref<SceneObject> QelAssetBundleManager::GetEventsPopUp(const std::string& fileName) {
    return GetRemembered(eventPopUpObj, fileName, EVENT_POPUPS_BUNDLE_NAME);
}

Sprite QelAssetBundleManager::GetSpriteFromEventsPopupBundle(const std::string& fileName) {
    return GetRemembered(lastSavedEventsPopUpSprite, fileName, EVENT_POPUPS_BUNDLE_NAME);
}

// Has a slot apart from `GetXmasPlayer`, so fetching the music does not push out the player,
// though both name one bundle.
AudioClip QelAssetBundleManager::GetXmasMusic(const std::string& fileName) {
    return GetRemembered(xmasMusic, fileName, XMAS_BUNDLE_NAME);
}

Ref<SceneObject> QelAssetBundleManager::GetXmasPlayer(const std::string& fileName) {
    return GetRemembered(lastXmasPlayer, fileName, XMAS_BUNDLE_NAME);
}

Ref<SceneObject> QelAssetBundleManager::GetBuildOClockUI(const std::string& fileName) {
    return GetRemembered(buildOClockObj, fileName, BUILD_O_CLOCK_BUNDLE_NAME);
}

Ref<SceneObject> QelAssetBundleManager::GetWelcomePackPopUp(const std::string& fileName) {
    return GetRemembered(welcomePackObj, fileName, WELCOME_PACK_BUNDLE_NAME);
}

Ref<SceneObject> QelAssetBundleManager::GetStorePopUp(const std::string& fileName) {
    return GetRemembered(storeUIObj, fileName, STORE_UI_BUNDLE_NAME);
}

Ref<SceneObject> QelAssetBundleManager::GetLoveTalesPopup(const std::string& fileName) {
    return GetRemembered(loveTales, fileName, LOVE_TALES_BUNDLE_NAME);
}

Ref<SceneObject> QelAssetBundleManager::GetRaidPopUp(const std::string& fileName) {
    return GetRemembered(raidUIObj, fileName, RAID_UI_BUNDLE_NAME);
}

Ref<SceneObject> QelAssetBundleManager::GetSettingPopUp(const std::string& fileName) {
    return GetRemembered(settingPopUpObj, fileName, SETTING_BUNDLE_NAME);
}

Ref<SceneObject> QelAssetBundleManager::GetGameSceneAsset(const std::string& fileName) {
    return GetRemembered(gsObj, fileName, GAME_SCENE_BUNDLE_NAME);
}

Sprite QelAssetBundleManager::GetSpriteFromRaidBundle(const std::string& fileName) {
    return Get<Sprite>(fileName, RAID_UI_BUNDLE_NAME);
}

// Nothing is remembered here, so each call opens the bundle again; a caller that needs the
// template often should hold on to it.
Ref<SceneObject> QelAssetBundleManager::GetBird(const std::string& fileName) {
    return Get<Ref<SceneObject>>(fileName, FLY_AWAY_BIRDS_BUNDLE_NAME);
}

Ref<SceneObject> QelAssetBundleManager::GetFish(const std::string& fileName) {
    return Get<Ref<SceneObject>>(fileName, PENGUIN_TREAT_BUNDLE_NAME);
}

Ref<SceneObject> QelAssetBundleManager::GetOldBird(const std::string& fileName) {
    return Get<Ref<SceneObject>>(fileName, OLD_HUNGRY_BIRD_BUNDLE_NAME);
}

Ref<SceneObject> QelAssetBundleManager::GetNewBird(const std::string& fileName) {
    return Get<Ref<SceneObject>>(fileName, NEW_HUNGRY_BIRD_BUNDLE_NAME);
}

// Found by name without opening the bundle, whereas `GetOldBird` has to open it for the template.
SkeletonData QelAssetBundleManager::GetOldBirdSkeleton(const std::string& fileName) {
    return Get<SkeletonData>(fileName, OLD_HUNGRY_BIRD_BUNDLE_NAME);
}

} // namespace zorbel
