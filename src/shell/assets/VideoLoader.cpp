/*
 * Keeps one video file on disk in step with the version set in code, and leads to the scene that
 * plays it. `Init` reads the address, refreshes the two public flags and may start a download,
 * which stores the version, refreshes the flags and raises the event. The flags are snapshots of
 * the disk and the preferences, so they must be refreshed after either changes.
 */
#include "shell/assets/VideoLoader.h"

#include "foundation/Constants.h"
#include "foundation/QelLog.h"
#include "gamedata/config/QelFireConfig.h"
#include "platform/storage/Files.h"
#include "platform/storage/Paths.h"
#include "platform/storage/Prefs.h"
#include "platform/storage/SettingsFile.h"
#include "shell/QelLoading.h"
#include "shell/QelSceneManager.h"
#include "shell/assets/DownloadTheme.h"

namespace zorbel {
namespace {

constexpr int MAX_AUTOMATIC_PLAYS = 6;
constexpr int FIRST_VERSION = 1;

} // namespace

// A device with nothing stored counts as having version 1. With `Version` 1 there is no update, as
// 1 < 1 is false; with 2 there is one until a download stores 2.
bool VideoDataInfo::IsUpdateAvailable() const {
    return Prefs::GetInt(GetKey(), FIRST_VERSION) < Version;
}

void VideoDataInfo::OnDownloadSuccess() const {
    Prefs::SetInt(GetKey(), Version);
}

COMPONENT(VideoLoader);

void VideoLoader::Init() {
    videoInfo.Url = SettingsFile::Get("videoUrl");
    // Must come before `VerifyContent`, which decides by the flags set here.
    RefreshStatus();
    VerifyContent();
}

void VideoLoader::RefreshPause() {
    const int scene = QelSceneManager::CurrSceneIndex;
    if (scene == Constants::Levels::MENU || scene == Constants::Levels::MAP)
        RefreshStatus();
}

int VideoLoader::NoOfTimesVideoPlayed() const {
    return Prefs::GetInt(PP_key_VideoShownTimes);
}

bool VideoLoader::CanShowAutoVideo() const {
    // Counts 0 to 5 pass, which makes six automatic plays.
    return IsFileExistLocally && NoOfTimesVideoPlayed() < MAX_AUTOMATIC_PLAYS;
}

void VideoLoader::ShowVideoPlayer(bool fromButton) {
    // Nothing here sets this back, so `VerifyContent` starts no download for the rest of the run.
    isUIActive = true;
    if (!fromButton)
        Prefs::SetInt(PP_key_VideoShownTimes, NoOfTimesVideoPlayed() + 1);
    // The video scene reads this when it stops, to know where to go next.
    SceneIndex = Constants::Levels::MENU;
    QelLoading::Instance()->ShowLevelLoadingEffect(Constants::Levels::VIDEO_SCENE);
}

std::filesystem::path VideoLoader::GetVideoPath() const {
    return Paths::Data() / "VideoData" / videoInfo.Name;
}

bool VideoLoader::IsVideoExistLocally() const {
    return Files::IsPlainFile(GetVideoPath());
}

void VideoLoader::UpdateLocalFileStatus() {
    IsFileExistLocally = IsVideoExistLocally();
}

void VideoLoader::UpdateVideoLevel() {
    IsVideoUpdateAvailable = videoInfo.IsUpdateAvailable();
}

void VideoLoader::RefreshStatus() {
    UpdateLocalFileStatus();
    UpdateVideoLevel();
}

void VideoLoader::VerifyContent() {
    if (QelFireConfig::ENABLE_DOWNLOAD_AND_PLAY_VIDEO() && !isUIActive &&
        (!IsFileExistLocally || IsVideoUpdateAvailable))
        DownloadVideo();
}

void VideoLoader::DownloadVideo() {
    // Checks neither the config switch nor `isUIActive`; those hold back `VerifyContent` only.
    if (!isFileDownloading && !videoInfo.Url.empty())
        StartRoutine(Download());
}

Routine VideoLoader::Download() {
    if (!IsVideoExistLocally() || videoInfo.IsUpdateAvailable()) {
        const auto downloader = DownloadTheme::Instance();
        // Shared with the callback, so that the callback can still write to it if the routine has
        // already gone.
        const auto succeeded = std::make_shared<bool>(false);
        isFileDownloading = true;
        // The query of such an address is usually its access token.
        QelLog::Info(videoInfo.Url.substr(0, videoInfo.Url.find('?')));
        downloader->DownloadVideo(videoInfo.Url, GetVideoPath(), [succeeded](bool saved) { *succeeded = saved; }, true);
        co_await While([downloader] { return downloader->IsDownloading(); });
        isFileDownloading = false;
        // On failure the version is not stored and the event not raised, so a later check can try
        // again.
        if (!*succeeded)
            co_return;
        // Comes before the refresh, which reads the stored version to clear the update flag.
        videoInfo.OnDownloadSuccess();
    }
    RefreshStatus();
    OnDataDownloaded.Raise();
}

} // namespace zorbel
