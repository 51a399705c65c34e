/*
 * Steps small scenes and checks them: bodies run for a time and are then read back, while
 * colliders are looked up at points, or pressed and released at screen positions that a camera
 * works out from world ones.
 */
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Camera.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

namespace zorbel {

using namespace test;

TEST(RigidBody, FallsOnlyWhileDynamicAndTakesAPushAtOnce) {
    const auto body = Spawn("{RigidBody: {type: Kinematic}, CircleCollider: {}}")->GetComponent<RigidBody>();
    RunSeconds(0.5);
    EXPECT_EQ(body->Owner().Position().y, 0);
    body->SetKinematic(false);
    body->AddForce({0, 250});
    RunSeconds(1);
    EXPECT_NEAR(body->Velocity().y, 5 - RigidBody::GRAVITY, 0.01);
    // One second of flight ends at about 5 - GRAVITY / 2, near 0 only for a GRAVITY close to 10; a
    // body that kept its speed here would end some 5 units lower.
    body->SetKinematic(true);
    RunSeconds(1);
    EXPECT_NEAR(body->Owner().Position().y, 0, 0.1);
}

TEST(RigidBody, ComesToRestOnASolidCollider) {
    Spawn("{at: [0, -2], BoxCollider: {size: [9, 1], solid: true}}");
    const auto ball = Spawn("{RigidBody: {}, CircleCollider: {}}");
    RunSeconds(4);
    // The box's top is at -2 + 0.5 = -1.5, and the ball's radius is 0.5.
    EXPECT_NEAR(ball->Position().y, -1, 0.05);
}

TEST(Collider, IsFoundAtAPointInFrontToBack) {
    const auto back = Spawn("{at: [0, 0, 1], BoxCollider: {size: [4, 2]}}")->GetComponent<Collider>();
    // Scale applies to offset and radius alike: centre 1 + 2 * 0.25 = 1.5, radius 1, so the circle
    // spans x from 0.5 to 2.5; the box spans -2 to 2.
    const auto front = Spawn("{at: [1, 0], scale: 2, CircleCollider: {offset: [0.25, 0]}}")->GetComponent<Collider>();
    const struct {
        Vec2 point;
        std::vector<Collider*> found;
    } cases[] = {{{1.5f, 0}, {front.Get(), back.Get()}},
                 {{-1.5f, 0}, {back.Get()}},
                 {{2.4f, 0}, {front.Get()}},
                 {{2.6f, 0}, {}},
                 {{0, 1.5f}, {}}};
    for (const auto& [point, found] : cases) {
        EXPECT_EQ(Collider::AllAt(point), found) << point.x << ", " << point.y;
        EXPECT_EQ(Collider::At(point), found.empty() ? nullptr : found[0]);
    }
    front->SetEnabled(false);
    EXPECT_EQ(Collider::At({1.5f, 0}), back.Get());
}

TEST(Collider, TheForemostIsClickedOnlyWhenReleasedOverIt) {
    const auto camera = Spawn("{at: [0, 0, -10], tag: MainCamera, Camera: {}}")->GetComponent<Camera>();
    Spawn("{at: [0, 0, 1], BoxCollider: {size: 9}}");
    const auto front = Spawn("{scale: 2, CircleCollider: {}}")->GetComponent<Collider>();
    int clicks = 0, ups = 0;
    front->clicked.Add(front.Get(), [&] { ++clicks; });
    front->pointerUp.Add(front.Get(), [&] { ++ups; });
    // The circle's radius is 1, so 0.9 is over it and 1.1 is off it, with only the box behind
    // under the pointer.
    for (float releaseX : {0.9f, 1.1f}) {
        InputFeed::Press(Vec2(camera->WorldToScreenPoint({0, 0, 0})));
        RunFrames(2);
        InputFeed::Release(Vec2(camera->WorldToScreenPoint({releaseX, 0, 0})));
        RunFrames(2);
    }
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(ups, 2);
}

} // namespace zorbel
