/*
 * Picks the object that the loading screen shows and keeps it in step with the season. Both the
 * start of the component and a change of theme lead to `UpdateLoading`, which chooses the object,
 * dresses its pieces where it has any to dress, and hands it to `QelLoading`.
 */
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
    // Applies the current season at once, without waiting for a change to be announced.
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
    // Instantiated on first use and kept, so a later return to this season shows the same object
    // and does not build a second one.
    if (!valGo) {
        const auto bundle = QelAssetBundleManager::GAME_THEME_VALENTINES_BUNDLE_NAME;
        valGo = Instantiate(QelAssetBundleManager::Instance()->GetPrefab(valenTinesNames, bundle), Owner());
    }
    return valGo;
}

void TransitionHandler::DressPieces(ThemeCode season) {
    const std::string bundle = QelExtensions::GetBundleName(season);
    const auto load = [&bundle](const std::vector<std::string>& names) {
        std::vector<Sprite> sprites;
        for (const auto& name : names)
            sprites.push_back(QelAssetBundleManager::Instance()->GetSprite(name, bundle));
        return sprites;
    };
    if (season == ThemeCode::Easter)
        easterEggs = load(easterNames);
    else if (season == ThemeCode::Halloween)
        pumpkins = load(halloweenNames);
    else
        regularFlakes = QelAssetBundleManager::Instance()->GetSprite(regularSpriteName, bundle);

    // Easter deals its eggs out in turn: with three eggs, pieces 0 to 4 get eggs 0, 1, 2, 0, 1.
    // The test for an empty list keeps the remainder from dividing by zero. Halloween draws anew
    // for each piece, and the other seasons give them all one sprite.
    for (std::size_t i = 0; i < allSprites.size(); ++i) {
        if (season == ThemeCode::Easter)
            allSprites[i]->sprite = easterEggs.empty() ? Sprite() : easterEggs[i % easterEggs.size()];
        else
            allSprites[i]->sprite = season == ThemeCode::Halloween ? QelRandom::pickRandom(pumpkins) : regularFlakes;
    }
}

} // namespace zorbel
