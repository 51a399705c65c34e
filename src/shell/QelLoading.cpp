#include "shell/QelLoading.h"

#include "foundation/Constants.h"
#include "foundation/ui/canvas/FrostOverlay.h"
#include "foundation/ui/widgets/ProgressBar_Controller.h"
#include "platform/animation/Animator.h"
#include "platform/render/Graphics.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Canvas.h"
#include "presentation/animation/AnimationEventListener.h"
#include "shell/QelSceneManager.h"
#include "shell/assets/VideoLoader.h"
#include "shell/map/LevelSelectController.h"
#include "shell/map/worlds/MapWorldManager.h"
#include "story/lovetale/LoveTaleHandler.h"

#include <optional>
#include <utility>

namespace zorbel {
namespace {

namespace Levels = Constants::Levels;

constexpr float LOADING_DELAY_MAP = 0.2f;
constexpr float LOADING_DELAY_GAME = 0;
constexpr float LOADING_DELAY_MENU = 0.2f;
constexpr float LOADING_DELAY_VIDEOINTRO = 0.5f;
constexpr float QUICK_FILL_SECONDS = 0.3f;
/// The transition's mark for the moment when it hides the whole screen. Any other is its end.
constexpr int COVERED_MARK = 0;

/// How long a scene is left to settle under the cover; none for one that no transition leads to.
std::optional<float> SettlingDelay(int scene) {
    switch (scene) {
    case Levels::MAP: return LOADING_DELAY_MAP;
    case Levels::GAME:
    case Levels::NEVERLAND_GAME: return LOADING_DELAY_GAME;
    case Levels::MENU:
    case Levels::CHRISTMAS_MENU: return LOADING_DELAY_MENU;
    case Levels::VIDEO_SCENE: return LOADING_DELAY_VIDEOINTRO;
    case Levels::RAID: return 0.f;
    default: return std::nullopt;
    }
}

int MinimumMapWorlds() {
    return LoveTaleHandler::HasInstance() && LoveTaleHandler::Instance()->loveTaleInProgress ? 1 : 2;
}

bool IsMapReady(int minimumWorlds) {
    const int worlds = MapWorldManager::HasInstance() ? MapWorldManager::Instance()->WorldCount() : 0;
    return worlds >= minimumWorlds || (worlds > 0 && !LevelSelectController::HasAnyExtraWorldToLoad);
}

} // namespace

COMPONENT(QelLoading);

void QelLoading::OnCreate() {
    QelSingletonSafe::OnCreate();
    content->SetActive(false);
}

void QelLoading::OnStart() {
    Scenes::loaded.AddOnce(this, &QelLoading::OnSceneLoaded);
}

void QelLoading::UpdateRefrence(Ref<SceneObject> transitionObject) {
    const auto animator = transitionObject->GetComponent<Animator>();
    if (animator == animCtrl)
        return;
    if (animEventList)
        animEventList->onAnimationEvent.RemoveAll(this);
    const auto previous = std::exchange(animCtrl, animator);
    animEventList = transitionObject->GetComponent<AnimationEventListener>();
    animEventList->onAnimationEvent.Add(this, &QelLoading::OnSnowflakeAnimationEnd);

    // When the season turns in mid-transition, the new object has to finish what the old one began.
    if (previous && isSnowflakeVisible) {
        previous->Play("Idle");
        animCtrl->Play(isCovered || isLoadDue ? "Trans-Begins" : "Trans-End");
    }
}

void QelLoading::ShowLevelLoadingEffect(int sceneBuildId) {
    raycastBlocker->SetActive(true);
    Time::SetScale(1);
    isSnowflakeVisible = true;
    const bool isNewTarget = std::exchange(this->sceneBuildId, sceneBuildId) != sceneBuildId;
    if (!isCovered) {
        isLoadDue = true;
        animCtrl->Play("Trans-Begins");
    } else if (isNewTarget) {
        LoadBehindCover();
    }
}

void QelLoading::OnSnowflakeAnimationEnd(int animIndex) {
    if (animIndex != COVERED_MARK) {
        // Its pictures, and those that only the frames under it drew, are not drawn again before the next transition.
        Graphics::LetGoOfUndrawn();
        raycastBlocker->SetActive(false);
        isSnowflakeVisible = false;
        sceneBuildId = -1;
    } else if (std::exchange(isLoadDue, false)) {
        isCovered = true;
        Graphics::CoverWith(GetComponent<Canvas>());
        LoadBehindCover();
    }
}

void QelLoading::LoadBehindCover() {
    settling.Stop();
    FrostOverlay::Instance()->ResetFrostOverlay();
    QelSceneManager::LoadSceneAsync(sceneBuildId);
    // The scene before goes now, under the cover, and the next one is made in the next frame, which has work enough.
    Scenes::UnloadAllNow();
}

void QelLoading::OnSceneLoaded(Ref<Scene> scene, LoadMode mode) {
    // A map world may stream in while a pop-up is open, which must keep its frost.
    if (mode == LoadMode::Additive)
        return;
    FrostOverlay::Instance()->ResetFrostOverlay();
    // A pop-up that outlives the scene, as a dialog does, dims the new one too.
    FrostOverlay::Instance()->FollowLastingPopups();
    if (!isCovered || !SettlingDelay(scene->index))
        return;
    settling.Stop();
    preparing.Stop();
    arePicturesReady = false;
    preparing = StartRoutine(PreparePictures());
    settling = StartRoutine(LiftWhenReady(scene->index));
}

Routine QelLoading::PreparePictures() {
    // The frame that loads the scene has work enough of its own.
    if (Graphics::AreFramesDrawn())
        co_await NextFrame();
    co_await Until([] { return Graphics::PrepareUnderCover(); });
    arePicturesReady = true;
}

Routine QelLoading::LiftWhenReady(int scene) {
    const int minimumWorlds = MinimumMapWorlds();
    co_await Seconds(*SettlingDelay(scene));
    if (scene == Levels::MAP)
        co_await Until([minimumWorlds] { return IsMapReady(minimumWorlds); });
    if (scene == Levels::VIDEO_SCENE)
        co_await Until([] { return VideoLoader::HasInstance() && VideoLoader::Instance()->VideoPrepared; });
    co_await Until([this] { return arePicturesReady; });
    co_await NextFrame();
    isCovered = false;
    Graphics::CoverWith({});
    if (animCtrl)
        animCtrl->Play("Trans-End");
}

void QelLoading::Show() {
    content->SetActive(true);
    progressBar->SetCurValue(0);
}

void QelLoading::ShowProgress(float time) {
    progressObj->SetActive(true);
    FillAndHide(time);
}

void QelLoading::Hide(bool showingProgress) {
    Tween::CancelAll(progressObj);
    if (showingProgress)
        FillAndHide(QUICK_FILL_SECONDS);
    else
        HidePanel();
}

void QelLoading::FillAndHide(float seconds) {
    const auto fill = [bar = progressBar](float value) { bar->SetCurValue(value); };
    Tween::Value(progressObj, progressBar->CurValue(), 1.f, seconds, fill).OnComplete(this, [this] { HidePanel(); });
}

void QelLoading::HidePanel() {
    content->SetActive(false);
    progressObj->SetActive(false);
}

} // namespace zorbel
