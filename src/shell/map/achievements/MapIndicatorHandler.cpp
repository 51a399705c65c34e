/*
 * Instantiates the player's map marker and its off-screen copy from prefabs named after the
 * season's theme, and fits the marker's picture to the Facebook login state. On each enable the
 * handler reads the theme, and UpdateMapIcons builds both objects, hands them to the camera
 * control and the level select controller, and links the copy's image to the marker's photo.
 * SetMapIconScale works apart from this, on its own object.
 */
#include "shell/map/achievements/MapIndicatorHandler.h"

#include "accounts/profile/MyPhotoImage.h"
#include "accounts/social/FacebookManager.h"
#include "events/SeasonalPackManager.h"
#include "foundation/QelLog.h"
#include "foundation/ui/images/DuplicateImage.h"
#include "platform/core/Strings.h"
#include "platform/ui/Canvas.h"
#include "shell/assets/QelAssetBundleManager.h"
#include "shell/map/LevelSelectController.h"
#include "shell/map/scroll/MapCameraControl.h"

namespace zorbel {

COMPONENT(MapIndicatorHandler);
COMPONENT(SetMapIconScale);

namespace {

constexpr int MARKER_ORDER_ON_MAP = 9;

} // namespace

void MapIndicatorHandler::OnCreate() {
    MapUI::OnScreenChange.Add(this, &MapIndicatorHandler::SetLayerOrder);
}

void MapIndicatorHandler::OnEnable() {
    themeName = SeasonalPackManager::Instance()->GetThemeName();
    UpdateMapIcons();
}

void MapIndicatorHandler::SetLayerOrder(MapUI::Screen screen) {
    middleScreenMapCharacterIconParent->GetComponent<Canvas>()->sortingOrder =
        screen == MapUI::Screen::MAP ? MARKER_ORDER_ON_MAP : 0;
}

Ref<SceneObject> MapIndicatorHandler::Build(const std::string& initials, Ref<SceneObject> parent) {
    resourcePath = initials + themeName;
    // The prefab name keeps the theme's case, while the second argument takes it in lower case:
    // "MapCharacterIcon_Regular" goes with "regular".
    const auto original = QelAssetBundleManager::Instance()->GetPrefab(resourcePath, Strings::ToLower(themeName));
    if (!original)
        return nullptr;
    const auto icon = Instantiate(original, parent);
    icon->SetActive(true);
    return icon;
}

void MapIndicatorHandler::UpdateMapIcons() {
    // Christmas uses the regular icons. The member itself is changed, so it stays that way until
    // the next OnEnable reads the theme again.
    if (themeName == EnumName(ThemeCode::Christmas))
        themeName = EnumName(ThemeCode::Regular);
    const auto copy = Build(MIDDLE_SCREEN_INDICATOR_INITIALS, middleScreenMapCharacterIconParent);
    if (!copy) {
        QelLog::Info("Middle screen squirl icon is null");
        return;
    }
    // The new objects are handed on only as a pair, so a missing prefab for either leaves the
    // references held elsewhere untouched.
    const auto icon = Build(MAP_INDICATOR_INITIALS, mapCharacterIconParent);
    if (!icon) {
        QelLog::Info("Map icon is null");
        return;
    }
    mapCameraControl->UpdateMapIconReferences(copy, icon);
    levelSelectController->UpdateMapIconReferences(icon);

    const auto duplicate = copy->GetComponentInChildren<DuplicateImage>(Search::All);
    const auto photo = icon->GetComponentInChildren<MyPhotoImage>(Search::All);
    if (duplicate && photo)
        duplicate->UpdateReferenceImage(photo->Owner());
}

void SetMapIconScale::OnCreate() {
    FacebookManager::OnLogin.Add(this, &SetMapIconScale::Fit);
}

// Runs on enable and again on login, so a player who logs in with the map open gets the photo's
// size and offset too.
void SetMapIconScale::Fit() {
    const bool hasPhoto = FacebookManager::Instance()->IsLoggedIn();
    Owner().SetLocalScale(hasPhoto ? FB_SCALE : NON_FB_SCALE);
    Owner().SetLocalPosition({0, hasPhoto ? FB_OFFSET : NON_FB_OFFSET, 0});
}

} // namespace zorbel
