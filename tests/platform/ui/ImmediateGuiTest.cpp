/*
 * Runs immediate-mode controls inside real frames and checks that they react to the engine's input
 * and survive an exception. Controls are added to the shared pass as a callback, which RunFrames
 * then executes, and Items tells what was drawn.
 */
#include "platform/ui/ImmediateGui.h"
#include "platform/input/Input.h"
#include "platform/render/Screen.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace zorbel::test {
namespace {

bool Drawn(std::string_view label) {
    return std::ranges::any_of(ImmediateGui::Items(), [&](const auto& item) { return item.label == label; });
}

TEST(ImmediateGui, AButtonTakesATapOfTheEnginesOwnInput) {
    if (!ImmediateGui::IsAvailable())
        GTEST_SKIP() << "a development build's pass";
    int clicks = 0;
    ImmediateGui::pass.Add(nullptr, [&] {
        if (ImmediateGui::Button({100, 200, 120, 60}, "Press"))
            ++clicks;
    });
    RunFrames(2);
    ASSERT_TRUE(Drawn("Press"));
    // From the top left in the pass, from the bottom left in the input.
    const Vec2 point{160, Screen::Size().y - 230};
    InputFeed::Press(point);
    RunFrames(2);
    InputFeed::Release(point);
    RunFrames(2);
    EXPECT_EQ(clicks, 1);
    // This point is near the bottom left, far from the button, so the count must stay at 1.
    InputFeed::Press({10, 10});
    RunFrames(2);
    InputFeed::Release({10, 10});
    RunFrames(2);
    EXPECT_EQ(clicks, 1);
    // The pass outlives the test while the callback refers to its local variables, so it has to be
    // removed before they go.
    ImmediateGui::pass.Clear();
}

TEST(ImmediateGui, AControlThatFailsPartWayLeavesTheNextFrameWhole) {
    if (!ImmediateGui::IsAvailable())
        GTEST_SKIP() << "a development build's pass";
    bool fail = true;
    ImmediateGui::pass.Add(nullptr, [&] {
        ImmediateGui::BeginWindow({0, 0, 400, 400}, "Window");
        Vec2 scroll{0, 0};
        ImmediateGui::BeginScroll(scroll);
        ImmediateGui::LayoutButton("Inside", {100, 50});
        // Throws in the first run only, with the window and the scroll area still open.
        if (std::exchange(fail, false))
            throw std::runtime_error("a control failed");
        ImmediateGui::EndScroll();
        ImmediateGui::EndWindow();
    });
    LogCapture log;
    RunFrames(3);
    EXPECT_EQ(log.errors.size(), 1u);
    EXPECT_TRUE(Drawn("Inside"));
    ImmediateGui::pass.Clear();
}

} // namespace
} // namespace zorbel::test
