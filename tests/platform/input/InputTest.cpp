/*
 * Feeds raw events through InputFeed and reads what Input reports after each Engine::Step. Events
 * wait for a step to take effect, and those that would hide one another in a single frame are
 * spread over several. A test therefore queues its events first and then compares one entry per
 * frame.
 */
#include "platform/input/Input.h"

#include "platform/scene/Engine.h"

#include <gmock/gmock.h>

namespace zorbel {
namespace {

using testing::ElementsAre;

/// Runs frames and describes the touches of each.
std::vector<std::string> TouchesOver(int frames) {
    std::vector<std::string> seen(frames);
    // The step comes first, since it is what turns queued events into touches; a frame without
    // touches stays an empty string.
    for (std::string& frame : seen) {
        Engine::Step();
        for (const Touch& touch : Input::Touches())
            frame += fmt::format("[{} {} at {} by {}]", touch.fingerId, EnumName(touch.phase), touch.position.x,
                                 touch.deltaPosition.x);
    }
    return seen;
}

TEST(Input, ADragWithinOneFrameStillShowsEveryPhase) {
    // All four events precede the first step. The press, the joined moves and the release each get
    // a frame, and the moves add up to 30 - 10 = 20.
    InputFeed::Press({10, 0});
    InputFeed::Move({15, 0});
    InputFeed::Move({30, 0});
    InputFeed::Release({30, 0});
    EXPECT_THAT(TouchesOver(4),
                ElementsAre("[0 Began at 10 by 0]", "[0 Moved at 30 by 20]", "[0 Ended at 30 by 0]", ""));
}

TEST(Input, FingersKeepTheirIdsAndAreCancelledTogether) {
    // The device's ids 77 and 88 become 0 and 1, and the second finger keeps 1 after the first has
    // gone.
    InputFeed::Press({1, 0}, 77);
    InputFeed::Press({2, 0}, 88);
    InputFeed::Release({1, 0}, 77);
    EXPECT_THAT(TouchesOver(3), ElementsAre("[0 Began at 1 by 0][1 Began at 2 by 0]",
                                            "[0 Ended at 1 by 0][1 Stationary at 2 by 0]", "[1 Stationary at 2 by 0]"));
    InputFeed::CancelAll();
    // The finger is already cancelled, so its late release adds no further phase.
    InputFeed::Release({2, 0}, 88);
    EXPECT_THAT(TouchesOver(2), ElementsAre("[1 Canceled at 2 by 0]", ""));
}

TEST(Input, OnlyQuickTapsInOnePlaceCountUp) {
    const struct {
        int framesBefore;
        float x;
        int count;
    } taps[] = {{0, 100, 1}, {5, 104, 2}, {5, 100, 3}, {5, 400, 1}, {60, 400, 1}};
    for (auto [framesBefore, x, count] : taps) {
        TouchesOver(framesBefore);
        InputFeed::Press({x, 0});
        InputFeed::Release({x, 0});
        // One frame shows the press and the next the release, where the tap count is read.
        TouchesOver(2);
        EXPECT_EQ(Input::GetTouch(0).tapCount, count);
    }
}

TEST(Input, AShortKeyPressIsHeldForAFrameAndKeepsItsPlaceAmongText) {
    InputFeed::Type("a");
    InputFeed::PressKey(Key::Backspace);
    InputFeed::ReleaseKey(Key::Backspace);
    InputFeed::Type("é");
    std::vector<std::string> frames;
    for (int i = 0; i < 4; ++i) {
        Engine::Step();
        frames.push_back(Input::TypedText() + (Input::KeyHeld(Key::Backspace) ? "<" : ""));
    }
    // The key press splits the text, so the reader can tell that Backspace belongs after "a" and
    // before "é".
    EXPECT_THAT(frames, ElementsAre("a", "<", "é", ""));
}

TEST(Input, TheBackKeyLatchesAShortPressAndIsHeldWhileDown) {
    InputFeed::PressKey(Key::Escape);
    InputFeed::ReleaseKey(Key::Escape);
    std::vector<std::string> frames;
    const auto record = [&](int count) {
        for (int i = 0; i < count; ++i) {
            Engine::Step();
            frames.push_back(fmt::format("{}{}{}", Input::KeyDown(Key::Escape) ? "down " : "",
                                         Input::KeyHeld(Key::Escape) ? "held" : "",
                                         Input::KeyUp(Key::Escape) ? "up" : ""));
        }
    };
    record(3);
    InputFeed::PressKey(Key::Escape);
    record(2);
    InputFeed::ReleaseKey(Key::Escape);
    record(1);
    // The first press was released before any step, yet it is down and held for one frame and up
    // in the next. The second stays held until its release.
    EXPECT_THAT(frames, ElementsAre("down held", "up", "", "down held", "held", "up"));
}

TEST(Input, TheMouseIsTheFirstFingerAndThePhoneStandsUpright) {
    InputFeed::Press({200, 10}, -1);
    InputFeed::Move({210, 15}, -1);
    EXPECT_THAT(TouchesOver(2), ElementsAre("[0 Began at 200 by 0]", "[0 Moved at 210 by 10]"));
    EXPECT_TRUE(Input::PointerHeld());
    EXPECT_EQ(Input::PointerPosition(), Vec2(210, 15));
    for (int frame = 0; frame < 3; ++frame) {
        // Gravity points straight down the screen, the same in every frame.
        EXPECT_EQ(Input::Acceleration(), Vec3(0, -1, 0));
        Engine::Step();
    }
}

} // namespace
} // namespace zorbel
