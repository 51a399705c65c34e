/*
 * Runs the video scene from preparing the file to leaving for the next scene. Enabling subscribes
 * to the player and prepares it; once ready, a routine plays the video under and then without the
 * loading cover. The end of the video and an error both lead to `StopPlaying`.
 */
#include "shell/assets/VideoPlayerUI.h"

#include "foundation/QelLog.h"
#include "foundation/QelSetting.h"
#include "foundation/utility/QelExtensions.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Slider.h"
#include "platform/video/VideoPlayer.h"
#include "presentation/audio/BgMusicManager.h"
#include "shell/QelLoading.h"
#include "shell/assets/VideoLoader.h"

namespace zorbel {
namespace {

constexpr float SKIP_AFTER_SECONDS = 3;

} // namespace

COMPONENT(VideoPlayerUI);

void VideoPlayerUI::OnEnable() {
    // The handlers are attached before `Prepare`, so that no result can come before anyone
    // listens.
    player->prepareCompleted.AddOnce(this, &VideoPlayerUI::OnPrepared);
    player->errorReceived.AddOnce(this, &VideoPlayerUI::OnError);
    player->ended.AddOnce(this, &VideoPlayerUI::StopPlaying);
    player->url = VideoLoader::Instance()->GetVideoPath().string();
    player->Prepare();
}

void VideoPlayerUI::OnFrame() {
    const bool hasFrames = player->IsPrepared() && player->FrameCount() > 0;
    // Frame 150 of 600 gives 0.25. The casts avoid whole-number division, and the check above
    // avoids dividing by zero.
    slider->SetValue(hasFrames ? static_cast<float>(player->Frame()) / static_cast<float>(player->FrameCount()) : 0);
}

void VideoPlayerUI::OnPrepared() {
    VideoLoader::Instance()->VideoPrepared = true;
    const Texture& picture = player->Picture();
    if (const auto fitter = player->GetComponent<AspectFitter>(); fitter && picture)
        fitter->aspectRatio = static_cast<float>(picture.Width()) / static_cast<float>(picture.Height());
    // Ends an earlier `Play` routine, so that two never steer the player at once.
    StopAllRoutines();
    StartRoutine(Play());
}

void VideoPlayerUI::OnError(std::string reason) {
    QelLog::Warn("The story video cannot be played: {}", reason);
    StopPlaying();
}

Routine VideoPlayerUI::Play() {
    player->muted = !QelSetting::Instance()->userSetting.musicOn;
    // One frame of play puts the first picture under the cover.
    player->Play();
    co_await NextFrame();
    player->Pause();
    // Stays paused until the cover has gone, so the viewer does not miss the opening.
    co_await Until([] { return QelLoading::Instance()->IsSnowFlakeHidden(); });
    player->Play();
    BgMusicManager::Instance()->Mute();
    // Counted from the real start, not from the single frame played under the cover.
    co_await Seconds(SKIP_AFTER_SECONDS);
    QelExtensions::SafeSetActive(skipBtn, true);
}

void VideoPlayerUI::StopPlaying() {
    const auto video = VideoLoader::Instance();
    video->VideoPrepared = false;
    player->Stop();
    // Without this, a `Play` still waiting could start the player again and mute the music after
    // the scene has been left.
    StopAllRoutines();
    QelLoading::Instance()->ShowLevelLoadingEffect(video->SceneIndex);
    BgMusicManager::Instance()->UnMute();
}

} // namespace zorbel
