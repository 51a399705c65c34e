#pragma once

#include "foundation/QelSingleton.h"

#include <filesystem>
#include <string>

namespace zorbel {

/// Where the story video comes from, and which version of it the device has.
class VideoDataInfo {
public:
    virtual ~VideoDataInfo() = default;

    /// Empty when no address is set.
    std::string Url;
    std::string Name = "IntroVideo.mp4";
    int Version = 1;

    std::string GetKey() const { return "AssetBundleInfo." + Name; }
    virtual bool IsUpdateAvailable() const;
    void OnDownloadSuccess() const;
};

/// Looks after the story video, which is downloaded once, and opens the scene that plays it.
class VideoLoader : public QelSingletonOnline<VideoLoader> {
public:
    static constexpr const char* PP_key_VideoShownTimes = "PP_key_VideoShownTimes";
    /// A download has ended with the file in place.
    static inline Event<> OnDataDownloaded;

    bool IsFileExistLocally = false;
    bool IsVideoUpdateAvailable = false;
    /// The video scene has its first picture ready.
    bool VideoPrepared = false;
    /// The scene that follows the video.
    int SceneIndex = 0;

    bool CanShowAutoVideo() const;
    bool CanShowStoryBtn() const { return IsFileExistLocally; }
    bool IsVideoPlayed() const { return NoOfTimesVideoPlayed() > 0; }
    /// Only automatic plays count.
    int NoOfTimesVideoPlayed() const;
    void ShowVideoPlayer(bool fromButton);

    std::filesystem::path GetVideoPath() const;
    bool IsVideoExistLocally() const;
    /// Downloads the video if it is wanted, and missing or out of date.
    void VerifyContent();
    void DownloadVideo();
    void UpdateLocalFileStatus();
    void UpdateVideoLevel();

    void Init() override;
    void RefreshPause() override;

private:
    Routine Download();
    void RefreshStatus();

    VideoDataInfo videoInfo;
    bool isFileDownloading = false;
    /// The video has been opened in this run.
    bool isUIActive = false;
};

} // namespace zorbel
