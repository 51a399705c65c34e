#pragma once

#include "foundation/loop/QelUpdater.h"
#include "platform/render/Material.h"

namespace zorbel {

class Animator;
class Image;
class LevelUpTutorial;
class QelAudioSource;
class QelButtonInteractable;
class TweenMe;

/// Brings out the level-up button when the balls run low. Until the player has taken the free one, its help comes too.
class LevelUpBoostVisibility : public QelUpdater {
public:
    Ref<TweenMe> content;
    /// The icon carries the button.
    Ref<Image> levelUpIconImage, levelUpButtonBase;
    Material matLocked, matUnlocked;
    Ref<Animator> levelupUnlocked;
    Ref<SceneObject> particlesLevelup;
    Ref<QelAudioSource> audioSource;
    Ref<LevelUpTutorial> LevelHelpScreen;
    Ref<QelButtonInteractable> levelUpBtn;
    FIELDS(content, levelUpIconImage, levelUpButtonBase, matLocked, matUnlocked, levelupUnlocked, particlesLevelup,
           audioSource, LevelHelpScreen, levelUpBtn)

    void Show();
    void Hide();
    void OnBubbleAdded();
    /// Fewer than a third of the start balls are left.
    bool IsBallsBelowCertainLevel() const;
    bool IsBoosterActive() const { return isBoosterActivated; }
    bool IsLevelUpHelpScreenActivated() const;
    void ForceHideLevelUpScreen();

private:
    void OnCreate() override;
    void OnStart() override;

    void ReadLevel();
    void Dress(bool shown);
    void ShowHelp();

    bool canShowLevelUp = false;
    /// The balls at the start of the level.
    int origBubble = 50;
    bool isBoosterActivated = false;
};

} // namespace zorbel
