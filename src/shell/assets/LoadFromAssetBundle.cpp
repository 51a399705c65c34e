/*
 * Looks up one sprite by name in the bundle of the current season and puts it on the image beside
 * this component.
 */
#include "shell/assets/LoadFromAssetBundle.h"

#include "events/SeasonalPackManager.h"
#include "foundation/QelLog.h"
#include "foundation/utility/QelExtensions.h"
#include "platform/ui/Image.h"
#include "shell/assets/QelAssetBundleManager.h"

namespace zorbel {

COMPONENT(LoadFromAssetBundle);

void LoadFromAssetBundle::OnStart() {
    // The season is read once, at the start; a later change reaches the image through
    // `UpdateSprite`.
    const std::string bundle = QelExtensions::GetBundleName(SeasonalPackManager::Instance()->season);
    UpdateSprite(QelAssetBundleManager::Instance()->GetSprite(fileName, bundle));
}

void LoadFromAssetBundle::UpdateSprite(const Sprite& sprite) {
    // An empty sprite is not assigned, so the picture set beforehand stays visible.
    if (sprite)
        GetComponent<Image>()->sprite = sprite;
    else
        QelLog::Error("Trying to load {}Of Theme : {} but failed to get.", fileName,
                      SeasonalPackManager::Instance()->GetThemeName());
}

} // namespace zorbel
