/*
 * Checks the downloads of pictures, texts and videos, and the story video's way to the screen,
 * against a loopback server that the test itself runs. The server passes a request to the
 * fixture's Answer, which counts it and picks the reply by the start of the path. The tests then
 * compare what the callbacks bring, what lies on the disk and how many requests were made. The
 * story tests run the game on top of this, and put their preferences, settings or stored file in
 * place before they start it.
 */
#include "foundation/Constants.h"
#include "foundation/storage/QelPlayerPrefs.h"
#include "platform/core/Clock.h"
#include "platform/render/Bitmap.h"
#include "platform/storage/Files.h"
#include "platform/storage/Prefs.h"
#include "platform/storage/SettingsFile.h"
#include "shell/QelLoading.h"
#include "shell/QelSceneManager.h"
#include "shell/assets/DownloadImage.h"
#include "shell/assets/DownloadText.h"
#include "shell/assets/DownloadTheme.h"
#include "shell/assets/VideoLoader.h"
#include "support/Game.h"
#include "support/LoopbackServer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stb/stb_image_write.h>
#include <sys/stat.h>

#include <atomic>

namespace zorbel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The length in the header is that of the whole body, so cutting the result afterwards yields a
// reply that promises more than it delivers.
std::string Reply(const std::string& body, int status = 200) {
    return fmt::format("HTTP/1.1 {} X\r\nConnection: close\r\nContent-Length: {}\r\n\r\n{}", status, body.size(), body);
}

// The width tells the pictures apart: 32 comes from the server, 20 was put into the cache by a
// test, and 10 is the placeholder.
std::string Picture(int width) {
    return Bitmap::Filled(width, 8, Color(1, 0, 0, 1)).EncodePng();
}

/// A PNG that no encoder of ours writes: a decoder reads up to its end and leaves the bytes after it.
std::string SignedPicture() {
    return Picture(32) + "signed";
}

std::string Photo(int width) {
    const Bitmap photo = Bitmap::Filled(width, 8, Color(0, 0, 1, 1));
    std::string jpeg;
    // The encoder may hand its output over in several pieces, so each one is appended to the
    // string.
    const auto append = [](void* target, void* bytes, int size) {
        static_cast<std::string*>(target)->append(static_cast<const char*>(bytes), size);
    };
    stbi_write_jpg_to_func(append, &jpeg, photo.width, photo.height, 4, photo.pixels.data(), 90);
    return jpeg;
}

class DownloadTest : public testing::Test {
protected:
    // Only the start of the path is compared, so a query behind the name does not change the
    // reply. An unknown name such as "missing" falls through to the 404.
    std::string Answer(const std::string& request) {
        ++requests;
        const auto asks = [&](const std::string& path) { return request.starts_with("GET /" + path); };
        if (asks("picture"))
            return Reply(Picture(32));
        if (asks("signed"))
            return Reply(SignedPicture());
        if (asks("photo"))
            return Reply(Photo(24));
        if (asks("placeholder"))
            return Reply(Picture(10));
        if (asks("garbage"))
            return Reply("Neither a picture nor a video");
        if (asks("clip"))
            return Reply(Files::Read(clip).value_or(""));
        // The header promises 1000 bytes of body, but the reply ends after 500 characters with the
        // header counted in, so the body stays incomplete.
        if (asks("cut"))
            return Reply(std::string(1000, 'x')).substr(0, 500);
        return asks("stall") ? "" : Reply("", 404);
    }
    std::string Url(const std::string& path) const { return "http://" + server.Address() + "/" + path; }

    /// The widths of the pictures that come back, 0 for none.
    std::vector<int> Fetch(const std::string& path, std::size_t answers = 1, bool memory = false) {
        // One download may call back twice, first with a stale cached picture and then with the
        // fresh one, so the caller says how many answers to wait for. If fewer come, the list is
        // simply shorter and the caller's comparison fails.
        std::vector<int> widths;
        const auto note = [&](const Texture& picture) { widths.push_back(picture ? picture.Width() : 0); };
        DownloadImage::Instance()->Download(Url(path), note, memory);
        // The time-out of a stalled picture is longer than one wait.
        for (int wait = 0; wait < 3; ++wait)
            LoopbackServer::RunUntil([&] { return widths.size() >= answers; });
        return widths;
    }

    const std::filesystem::path clip = test::DataFolder() / "clip.mp4";
    std::atomic<int> requests = 0;
    // Declared last, the server is built after the clip's path and the counter and destroyed
    // before them, so both exist for as long as it can ask for an answer.
    LoopbackServer server{LoopbackServer::Protocol::Tcp,
                          [this](const std::string& request) { return Answer(request); }};
};

TEST_F(DownloadTest, APictureIsCachedAndFetchedAgainWhenStale) {
    EXPECT_THAT(Fetch("picture?size=1"), ElementsAre(32));
    // The address differs from the first only in its query and shares its cache file, so no second
    // request is made.
    EXPECT_THAT(Fetch("picture?size=2"), ElementsAre(32));
    EXPECT_EQ(requests, 1);

    const auto file = DownloadImage::GetPersistentFilePath(Url("picture"));
    Files::Write(file, Picture(20));
    // Set back by 130 hours, the file counts as stale: its picture, 20 wide, still comes first,
    // and the fetched one, 32 wide, follows.
    last_write_time(file, last_write_time(file) - std::chrono::hours(130));
    EXPECT_THAT(Fetch("picture", 2, true), ElementsAre(20, 32));

    Files::Remove(file);
    // With the file gone and the requests still at two, this picture can only have been kept in
    // memory.
    EXPECT_THAT(Fetch("picture"), ElementsAre(32));
    EXPECT_EQ(requests, 2);
}

TEST_F(DownloadTest, APictureFromTheDiskCacheIsDecodedAsideAndComesInTheNextFrame) {
    Files::Write(DownloadImage::GetPersistentFilePath(Url("picture")), Picture(20));
    std::vector<int> widths;
    DownloadImage::Instance()->Download(
        Url("picture"), [&](const Texture& picture) { widths.push_back(picture.Width()); }, false);
    EXPECT_TRUE(widths.empty());
    test::RunFrames(1);
    EXPECT_THAT(widths, ElementsAre(20));
    EXPECT_EQ(requests, 0);
}

TEST_F(DownloadTest, APngIsCachedAsItCameAndAnyOtherPictureAsAPng) {
    EXPECT_THAT(Fetch("signed"), ElementsAre(32));
    // The bytes behind the picture's end survive only if the reply was written as it came;
    // decoding and encoding it again would have dropped them.
    EXPECT_EQ(Files::Read(DownloadImage::GetPersistentFilePath(Url("signed"))), SignedPicture());

    EXPECT_THAT(Fetch("photo"), ElementsAre(24));
    const auto cached = Files::Read(DownloadImage::GetPersistentFilePath(Url("photo"))).value_or("");
    EXPECT_TRUE(cached.starts_with("\x89PNG"));
    const auto picture = Bitmap::Decode(cached);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->width, 24);
    // JPEG loses a little colour, so the blue that went in as 1 is compared with some slack.
    EXPECT_NEAR(picture->Pixel(3, 3).b, 1, 0.05);
}

TEST_F(DownloadTest, AFailedPictureAnswersNoneAndLeavesNoFile) {
    const test::LogCapture log;
    // The five fail in different ways: a 404, a picture only 10 wide, bytes that do not decode, a
    // body cut short, and no reply at all.
    for (const char* path : {"missing?token=secret", "placeholder", "garbage", "cut", "stall"}) {
        EXPECT_THAT(Fetch(path), ElementsAre(0)) << path;
        EXPECT_FALSE(Files::Exists(DownloadImage::GetPersistentFilePath(Url(path)))) << path;
    }
    // Exactly one error is expected from all five, that of the 404, and the query with its token
    // must be missing between the path and the message.
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("/missing Failed to download image: ")));
}

TEST_F(DownloadTest, NoAddressLeadsOutOfThePictureCache) {
    const test::LogCapture log;
    for (const char* url : {"../save.db", "..", "/etc/passwd", "http://host/../../save.db", "file:///../save.db"}) {
        // Normalising resolves the ".." parts first, so the parent compared is the folder in which
        // the file would really land.
        const auto file = DownloadImage::GetPersistentFilePath(url).lexically_normal();
        EXPECT_EQ(file.parent_path(), test::DataFolder() / "img") << url;
    }
    EXPECT_TRUE(log.Contains("Invalid Url: [../save.db]:"));
}

TEST_F(DownloadTest, AnAddressThatCannotBeReadIsLoggedWithoutItsQuery) {
    const test::LogCapture log;
    // Without a scheme in front the address does not parse, and the error may quote it only up to
    // the question mark.
    DownloadImage::GetCleanedUrl("pictures.zorbel.example/badge.png?token=secret");
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("Invalid Url: [pictures.zorbel.example/badge.png]:")));
    EXPECT_FALSE(log.Contains("secret"));
}

TEST_F(DownloadTest, ThePictureCacheIsWipedAfterFifteenDays) {
    const auto file = DownloadImage::GetPersistentFilePath(Url("picture"));
    Files::Write(file, Picture(20));
    // The 14 has to come first: the pass with 16 deletes the file, and nothing writes it again.
    for (const int days : {14, 16}) {
        QelPlayerPrefs::SetDate("LastClean", Clock::UtcNow().AddDays(-days));
        const auto downloader = DownloadImage::Instance();
        test::RunFrames(2);
        EXPECT_EQ(Files::Exists(file), days == 14);
        // Without this the next pass would get the same downloader back, instead of a new one that
        // looks at the date as it starts.
        DestroyNow(downloader->Owner());
    }
}

TEST_F(DownloadTest, ATextCallsBackOnlyOnSuccess) {
    const test::LogCapture log;
    std::vector<std::string> texts;
    for (const char* path : {"missing", "garbage"})
        DownloadText::Instance()->Download(Url(path), [&](const std::string& text) { texts.push_back(text); }, true);
    LoopbackServer::RunUntil([&] { return !texts.empty(); });
    EXPECT_THAT(texts, ElementsAre("Neither a picture nor a video"));
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("/missing Failed to download text: ")));
}

TEST_F(DownloadTest, AVideoThatDoesNotArriveOrCannotBeWrittenFails) {
    const auto target = test::DataFolder() / "video";
    // A plain file stands where the folder should be, so the download itself succeeds and only the
    // writing fails.
    const auto insideAFile = test::DataFolder() / "file" / "video";
    Files::Write(insideAFile.parent_path(), "in the way");
    const std::pair<std::string, std::filesystem::path> cases[] = {
        {"missing", target}, {"cut", target}, {"stall", target}, {"garbage", insideAFile}};
    for (const auto& [path, file] : cases) {
        // Empty until the callback runs, which keeps "not answered yet" apart from "failed".
        std::optional<bool> outcome;
        DownloadTheme::Instance()->DownloadVideo(Url(path), file, [&](bool saved) { outcome = saved; }, true);
        // Nothing arrives for a stalled video, so only its time-out ends it, and that much time
        // has to run first.
        if (path == "stall")
            test::RunSeconds(DownloadTheme::TIMEOUT);
        LoopbackServer::RunUntil([&] { return outcome.has_value(); });
        EXPECT_EQ(outcome, false) << path;
        EXPECT_FALSE(Files::Exists(file)) << path;
    }
}

class StoryVideoTest : public DownloadTest {
protected:
    StoryVideoTest() { game.Run("pref FirstTimeOpenApp 1"); }

    static void MakeClip(const std::filesystem::path& file) {
        create_directories(file.parent_path());
        // Needs ffmpeg on the machine's path. The clip is 6 seconds of a test picture, 90 by 160,
        // at 10 frames a second. A failure here leaves only this helper, and the calling test goes
        // on.
        ASSERT_EQ(std::system(("ffmpeg -v error -nostdin -f lavfi -i testsrc=d=6:s=90x160:r=10 -pix_fmt yuv420p " +
                               file.string())
                                  .c_str()),
                  0);
    }
    // An active scene is not enough: the loading cover must have gone as well.
    static bool IsIn(int scene) {
        return Scenes::Active()->index == scene && QelLoading::Instance()->IsSnowFlakeHidden();
    }

    const std::filesystem::path stored = test::DataFolder() / "VideoData/IntroVideo.mp4";
    test::Game game;
};

TEST_F(StoryVideoTest, IsDownloadedAndPlaysFromItsButtonWithoutCounting) {
    MakeClip(clip);
    Prefs::SetInt(VideoLoader::PP_key_VideoShownTimes, 6);
    SettingsFile::Set("videoUrl", Url("clip"));
    game.Start();
    ASSERT_TRUE(LoopbackServer::RunUntil([] { return VideoLoader::Instance()->IsFileExistLocally; }));
    game.Run("wait 2");
    ASSERT_TRUE(IsIn(Constants::Levels::MENU));
    // The download may have ended after the menu showed its buttons.
    QelSceneManager::LoadSceneAsync(Constants::Levels::MENU);

    game.Run("wait 2 \n tap BottomBar/Story");
    ASSERT_TRUE(game.RunUntil([] { return IsIn(Constants::Levels::VIDEO_SCENE); }));
    // The skip button is still absent after 2.8 seconds and is there after 3.6.
    game.Run("wait 2.8 \n expect-no Skip \n wait 0.8 \n tap Skip \n wait 2 \n expect Buttons/Play");
    // A showing from the button leaves the count at 6, while one at the start raises it, as the
    // next test expects.
    EXPECT_EQ(VideoLoader::Instance()->NoOfTimesVideoPlayed(), 6);
}

TEST_F(StoryVideoTest, PlaysAtStartUpToItsEndAndIsNotDownloadedAgain) {
    MakeClip(stored);
    SettingsFile::Set("videoUrl", Url("clip"));
    // The clip lasts 6 seconds and the start takes some time too, so at 7.5 the video's scene is
    // still up and the menu is yet to come.
    game.Run("start \n wait 7.5");
    EXPECT_TRUE(IsIn(Constants::Levels::VIDEO_SCENE));
    game.Run("wait-for Buttons/Play 5");
    EXPECT_EQ(VideoLoader::Instance()->NoOfTimesVideoPlayed(), 1);
    EXPECT_EQ(requests, 0);
}

TEST_F(StoryVideoTest, TheStoryButtonFollowsTheRemoteSwitchEvenWithTheFilePresent) {
    MakeClip(stored);
    Prefs::SetInt(VideoLoader::PP_key_VideoShownTimes, 6);
    game.Run("remote enable_download_and_play_video false \n start \n wait-for Buttons/Play 5 \n wait 1");
    EXPECT_FALSE(game.FindTapPoint({"BottomBar/Story"}));

    game.Run("remote enable_download_and_play_video true");
    // The menu is loaded anew so that it chooses its buttons with the switch turned on.
    QelSceneManager::LoadSceneAsync(Constants::Levels::MENU);
    game.Run("wait 3");
    EXPECT_TRUE(game.FindTapPoint({"BottomBar/Story"}));
}

TEST_F(StoryVideoTest, AFileThatIsNoVideoLeadsToTheMenu) {
    // A sign-in page, such as a network may send in place of what was asked for, stored under the
    // video's name.
    Files::Write(stored, "<html>Sign in to this network</html>");
    game.Run("start \n wait 4 \n expect Buttons/Play \n expect-no Loader");
    EXPECT_TRUE(IsIn(Constants::Levels::MENU));
}

// Opened, a pipe would keep the player waiting for its other end: it is no video, and the video is fetched in its
// place.
TEST_F(StoryVideoTest, APipeInTheVideosPlaceIsNoVideo) {
    MakeClip(clip);
    // mkfifo makes no folders, so the parent has to exist first.
    create_directories(stored.parent_path());
    ASSERT_EQ(mkfifo(stored.c_str(), 0600), 0);
    SettingsFile::Set("videoUrl", Url("clip"));
    game.Start();
    ASSERT_TRUE(LoopbackServer::RunUntil([] { return VideoLoader::Instance()->IsFileExistLocally; }));
    EXPECT_TRUE(Files::IsPlainFile(stored));
    game.Run("wait-for Buttons/Play 15");
}

} // namespace
} // namespace zorbel
