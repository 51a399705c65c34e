/*
 * Holds the small parts around the menu: the choice of intro, the seasonal art, a panel of buttons
 * and a button that loads the menu scene. The intro depends on which scene came before, and its
 * end is passed to HomeCanvas, which then reveals its buttons.
 */
#include "shell/menu/MenuParts.h"

#include "events/SeasonalPackManager.h"
#include "foundation/Constants.h"
#include "foundation/QelLog.h"
#include "foundation/ui/tweens/TweenMe.h"
#include "foundation/utility/QelExtensions.h"
#include "platform/animation/Animator.h"
#include "shell/QelSceneManager.h"
#include "shell/assets/QelAssetBundleManager.h"
#include "shell/menu/HomeCanvas.h"

namespace zorbel {

COMPONENT(SetAnimationTrigger);
COMPONENT(MenuCanvasHandler);
COMPONENT(MenuButtonsUI);
COMPONENT(MenuLevelButton);

// At each activation, since an animator forgets its triggers and the loader switches the screen off and on.
void SetAnimationTrigger::OnEnable() {
    const bool fromMap = QelSceneManager::PreSceneIndex == Constants::Levels::MAP;
    const std::string& trigger = fromMap ? fromMapTrigger : fromStartTrigger;
    // An empty name leaves the animator in its default state.
    if (!trigger.empty())
        GetComponent<Animator>()->SetTrigger(trigger);
}

void SetAnimationTrigger::AnimationEnded() {
    QelLog::Warn("----  AnimationEnded----- ");
    SceneObject::FindComponent<HomeCanvas>()->ShowUpdateUI();
}

void MenuCanvasHandler::OnStart() {
    const auto seasons = SeasonalPackManager::Instance();
    // The theme's name is appended, so a theme called "Snow" would ask for "HomeCanvasSnow". The
    // bundle is chosen separately, and must hold a prefab of exactly that name; otherwise no art
    // is made and only a debug line is logged.
    resourceName = "HomeCanvas" + seasons->GetThemeName();
    const std::string bundle = seasons->IsChristmas() ? QelAssetBundleManager::XMAS_BUNDLE_NAME
                                                      : QelExtensions::GetBundleName(seasons->season);
    if (const auto art = QelAssetBundleManager::Instance()->GetPrefab(resourceName, bundle))
        Instantiate(art)->name = resourceName;
    else
        QelLog::Dbg("Game object {}Not found", resourceName);
}

void MenuButtonsUI::OnCreate() {
    QelSingletonSafe::OnCreate();
    Hide();
}

void MenuButtonsUI::Show() {
    // A panel that is already active is left alone, so repeated calls do not replay its tween.
    if (menu && !menu->Owner().IsActiveSelf())
        menu->Show();
}

void MenuButtonsUI::Close() {
    if (menu)
        menu->CloseDisable();
}

// Switches the panel off at once, whereas Close goes through the tween.
void MenuButtonsUI::Hide() {
    if (menu)
        menu->Owner().SetActive(false);
}

void MenuLevelButton::OnClick() {
    QelButtonInteractable::OnClick();
    QelSceneManager::LoadSceneAsync(Constants::Levels::MenuScene());
}

} // namespace zorbel
