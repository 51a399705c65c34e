#pragma once

#include "foundation/ui/buttons/QelButtonInteractable.h"
#include "gamedata/inventory/BoostType.h"
#include "platform/render/Material.h"
#include "platform/render/Sprite.h"

namespace zorbel {

class Image;
class QelText;

/// The button of one boost, before a level or in it. It shows the stock and the selection, and passes presses to the
/// boost dialog. Its own image is the boost's icon, its first child the lock, and its parent's image the base.
class BoostButton : public QelButtonInteractable {
public:
    BoostType myBoost = BoostType::None;
    /// Locked whatever the player's level.
    bool forcedLockBoost = false;
    MaybeRef<SceneObject> counterObj, addObj, selectedObj, forcedSelectedObj, unlockInfo, infiniteImg, powerUpRushPfx;
    MaybeRef<QelText> counterText;
    MaybeRef<Image> greenBG, boostBg;
    Sprite enabledBoostBg, disabledBoostBg;
    Material matLocked, matUnlocked;
    bool autoSetBoostSprite = true;
    /// Whether the lock shows in the material of the parent's image, or in the sprite of `boostBg`.
    bool useShaderForLockUI = true;
    FIELDS(myBoost, forcedLockBoost, counterObj, addObj, selectedObj, forcedSelectedObj, unlockInfo, infiniteImg,
           powerUpRushPfx, counterText, greenBG, boostBg, enabledBoostBg, disabledBoostBg, matLocked, matUnlocked,
           autoSetBoostSprite, useShaderForLockUI)

    bool IsUnlocked() const;
    void RefreshMe();
    /// For a boost that was given for free, and so cannot be deselected.
    void MarkBoostActive();
    void OnClick() override;

private:
    void OnEnable() override;
    void OnDisable() override;

    void ShowLock(bool locked);
    void ShowStock(bool unlocked);
    void RefreshRushMarker();
    void ToastLocked();

    bool toastShown = false;
};

/// Presses a boost on behalf of a tutorial, whose overlay covers the boost's own button.
class TutorialBoostButton : public QelButtonInteractable {
public:
    BoostType myBoost = BoostType::None;
    FIELDS(myBoost)

    void OnClick() override;
};

} // namespace zorbel
