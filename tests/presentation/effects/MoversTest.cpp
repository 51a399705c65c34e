/*
 * Sends objects on their flights and steps the time to see where they are, how often the callback
 * fires and whether they are destroyed at the end. Each way to finish, arriving as well as being
 * hidden, must complete a flight once.
 */
#include "gamedata/progress/UnlockManager.h"
#include "platform/assets/Resources.h"
#include "platform/ui/Label.h"
#include "presentation/effects/flights/MoveMe.h"
#include "presentation/effects/flights/MoveMeManipulated.h"
#include "presentation/effects/flights/MovingQueue.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

namespace zorbel {

using namespace test;

TEST(MovingQueue, ADoubleJumpBouncesTwiceAndComesHome) {
    const auto mover = SpawnComponent<MovingQueue>();
    mover->DoubleJump(1, 2);
    // Seconds count from the leg before, so the heights are those at 0.3, 0.4, 0.7 and 1.0 seconds
    // of a jump that lasts one second.
    const struct {
        float seconds, y;
    } legs[] = {{0.3f, 2}, {0.1f, 1.4f}, {0.3f, 3.6f}, {0.3f, 0}};
    for (auto [seconds, y] : legs) {
        RunSeconds(seconds);
        EXPECT_NEAR(mover->Owner().Position().y, y, 0.03);
    }
}

TEST(MovingQueue, ABowGrowsWithTheSecondsAndTheFollowUpStartsOnArrival) {
    const auto mover = SpawnComponent<MovingQueue>();
    // The follow-up is an argument and so is created before the move itself, yet it must wait for
    // the arrival. The final y of 7 shows that it ran.
    mover->moveToLocal({100, 0, 0}, 0.5f, {0, 1000, 0}, mover->tweenTo({100, 7, 0}, 0.1f, {}));
    RunFrames(14);
    // The bow of 1000 is not the height itself: in a flight of half a second it reaches about 250.
    EXPECT_NEAR(mover->Owner().Position().y, 250, 1);
    RunSeconds(0.5);
    EXPECT_EQ(mover->Owner().Position(), Vec3(100, 7, 0));
}

TEST(MoveMe, AwardsOnceAndIsDestroyedWithOrWithoutADestination) {
    UnlockManager::Instance()->isDoubleReward = true;
    // The second counter is an empty reference; the award must come and the icon must go all the
    // same.
    for (const Ref<SceneObject>& counter : {Spawn("at: [-2, 3]"), Ref<SceneObject>()}) {
        const auto icon = Instantiate(Resources::LoadTemplate<MoveMe>("Effects/RewardFlight"));
        int awards = 0;
        icon->destination = counter;
        icon->Show(5, [&] { ++awards; });
        // The reward of 5 is shown doubled, because the flag was set before Show().
        EXPECT_EQ(icon->counter->text, "10");
        RunSeconds(1.5);
        EXPECT_EQ(awards, 0);
        RunSeconds(1);
        EXPECT_EQ(awards, 1);
        EXPECT_FALSE(icon);
    }
}

TEST(MoveMeManipulated, CompletesOnceWhetherItArrivesOrIsHidden) {
    const auto icon = Instantiate(Resources::LoadTemplate<MoveMeManipulated>("Effects/IconFlight"));
    int completions = 0;
    icon->Show(Vec3(1, 1, 0), [&] { ++completions; });
    // Hiding the icon ends the flight and completes it. Showing and hiding it again must not
    // complete it a second time.
    for (bool active : {false, true, false})
        icon->Owner().SetActive(active);
    EXPECT_EQ(completions, 1);
    icon->Show(Vec3(1, 1, 0), [&] { ++completions; });
    RunSeconds(2);
    EXPECT_EQ(completions, 2);
    // Arrival destroys the icon, whereas the hidden one above lived on and could be sent again.
    EXPECT_FALSE(icon);
}

} // namespace zorbel
