/*
 * Plays a short clip made by ffmpeg and checks picture, sound and events together. The player's
 * callbacks append words to one list, so the order of events is checked along with their number.
 * Listening is what lets time pass here, so the frame and colour expected at a step follow from
 * the seconds heard before it.
 */
#include "platform/video/VideoPlayer.h"

#include "support/Listener.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace zorbel {
namespace {

class VideoPlayerTest : public testing::Test {
protected:
    VideoPlayerTest() {
        player->url = "file://" + file;
        player->prepareCompleted.Add(player.Get(), [this] { events.push_back("prepared"); });
        player->ended.Add(player.Get(), [this] { events.push_back("ended"); });
        player->errorReceived.Add(player.Get(), [this](const std::string&) { events.push_back("error"); });
    }
    ~VideoPlayerTest() override { std::filesystem::remove(file); }

    // The process id keeps test processes that run side by side from sharing a clip.
    const std::string file = testing::TempDir() + "video-" + std::to_string(getpid()) + ".mp4";
    Listener listener;
    Ref<VideoPlayer> player = SceneObject::Create("Video")->AddComponent<VideoPlayer>();
    std::vector<std::string> events;
};

TEST_F(VideoPlayerTest, PlaysPictureAndSoundToTheEnd) {
    const std::string redThenBlue = "ffmpeg -v error -nostdin -y -filter_complex "
                                    "'color=red:64x48:10:1[a];color=blue:64x48:10:1[b];[a][b]concat;sine=d=2:r=48000' ";
    ASSERT_EQ(std::system((redThenBlue + file).c_str()), 0);

    player->Prepare();
    EXPECT_TRUE(listener.IsSilent(0.2f));
    ASSERT_THAT(events, testing::ElementsAre("prepared"));
    EXPECT_EQ(player->FrameCount(), 20);
    EXPECT_GT(player->Picture().ToBitmap().Pixel(30, 20).r, 0.9f);

    player->Play();
    EXPECT_GT(listener.Peak(0.5f), 0.05f);
    player->Pause();
    EXPECT_TRUE(listener.IsSilent(1));
    // Half a second at ten frames a second gives frame 5, and the paused second adds none.
    EXPECT_EQ(player->Frame(), 5);

    player->Play();
    EXPECT_GT(listener.Peak(0.3f), 0.05f);
    player->muted = true;
    EXPECT_TRUE(listener.IsSilent(1));
    // By now 0.5 + 0.3 + 1 seconds have played, about frame 18 of 20: past the change to blue at
    // frame 10 and short of the end.
    EXPECT_GT(player->Picture().ToBitmap().Pixel(30, 20).b, 0.9f);
    EXPECT_TRUE(player->IsPlaying());

    listener.Hear(1);
    EXPECT_THAT(events, testing::ElementsAre("prepared", "ended"));
}

TEST_F(VideoPlayerTest, ReportsAMissingFileAndOneThatIsNoVideo) {
    player->Play();
    listener.Hear(0.1f);
    // The first try met no file; the second finds one that holds only text.
    std::ofstream(file) << "<html>Not found</html>";
    player->Play();
    listener.Hear(0.1f);
    EXPECT_THAT(events, testing::ElementsAre("error", "error"));
    EXPECT_FALSE(player->IsPrepared());
}

} // namespace
} // namespace zorbel
