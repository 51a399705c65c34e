#include "shell/TransitionHandler.h"

#include "events/SeasonalPackManager.h"
#include "foundation/utility/QelExtensions.h"
#include "foundation/utility/QelRandom.h"
#include "platform/ui/Image.h"
#include "shell/QelLoading.h"
#include "shell/assets/QelAssetBundleManager.h"

namespace zorbel {

COMPONENT(TransitionHandler);

void TransitionHandler::OnStart() {
    SeasonalPackManager::onThemeChange.AddOnce(this, &TransitionHandler::UpdateLoading);
    UpdateLoading();
}

void TransitionHandler::UpdateLoading() {
    const ThemeCode season = SeasonalPackManager::Instance()->season;
    if (season == ThemeCode::Valentines) {
        currentLoadingObject = ValentinesObject();
    } else {
        currentLoadingObject = allOtherLoadingObject;
        DressPieces(season);
    }
    QelLoading::Instance()->UpdateRefrence(currentLoadingObject);
    themeCode = season;
}

Ref<SceneObject> TransitionHandler::ValentinesObject() {
    if (!valGo) {
        const auto bundle = QelAssetBundleManager::GAME_THEME_VALENTINES_BUNDLE_NAME;
        valGo = Instantiate(QelAssetBundleManager::Instance()->GetPrefab(valenTinesNames, bundle), Owner());
    }
    return valGo;
}

void TransitionHandler::DressPieces(ThemeCode season) {
    const std::string bundle = QelExtensions::GetBundleName(season);
    for (std::size_t i = 0; i < allSprites.size(); ++i) {
        const std::string name = season == ThemeCode::Easter      ? easterNames[i % easterNames.size()]
                                 : season == ThemeCode::Halloween ? QelRandom::pickRandom(halloweenNames)
                                                                  : regularSpriteName;
        allSprites[i]->sprite = QelAssetBundleManager::Instance()->GetSprite(name, bundle);
    }
}

} // namespace zorbel
