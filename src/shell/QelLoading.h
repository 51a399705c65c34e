#pragma once

#include "foundation/QelSingleton.h"
#include "platform/scene/Scenes.h"

namespace zorbel {

class AnimationEventListener;
class Animator;
class ProgressBar_Controller;

/// The overlay behind which scenes change: an animation covers the screen, the next scene loads, and the cover lifts
/// once that scene is ready to be seen. It also carries the plain progress panel that logins and purchases show.
class QelLoading : public QelSingletonSafe<QelLoading> {
public:
    /// The progress panel, and the part of it that carries the bar.
    Ref<SceneObject> content, progressObj;
    Ref<ProgressBar_Controller> progressBar;
    Ref<SceneObject> raycastBlocker;
    FIELDS(content, progressObj, progressBar, raycastBlocker)

    /// Starts the transition to one of `Constants::Levels`.
    void ShowLevelLoadingEffect(int sceneBuildId);
    /// No transition is showing.
    bool IsSnowFlakeHidden() const { return !isSnowflakeVisible; }
    /// Makes this object, with its animator and event relay, the one that plays the transitions.
    void UpdateRefrence(Ref<SceneObject> transitionObject);

    /// Shows the progress panel with an empty bar.
    void Show();
    /// Fills the bar in that many seconds, then hides the panel.
    void ShowProgress(float time);
    /// Hides the panel: after a quick fill of the bar, or at once.
    void Hide(bool showingProgress);

private:
    void OnCreate() override;
    void OnStart() override;

    void OnSnowflakeAnimationEnd(int animIndex);
    void OnSceneLoaded(Ref<Scene> scene, LoadMode mode);
    void LoadBehindCover();
    /// Makes the new scene's pictures ready under the cover, a part a frame, rather than all in the first frame that
    /// shows it.
    Routine PreparePictures();
    Routine LiftWhenReady(int scene);
    void FillAndHide(float seconds);
    void HidePanel();

    Ref<Animator> animCtrl;
    Ref<AnimationEventListener> animEventList;
    bool isSnowflakeVisible = false;
    int sceneBuildId = -1;
    /// The cover is closing, and the scene loads when it has.
    bool isLoadDue = false;
    /// From the moment the screen is covered until the cover begins to lift.
    bool isCovered = false;
    RoutineHandle settling, preparing;
    bool arePicturesReady = false;
};

} // namespace zorbel
