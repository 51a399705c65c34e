#pragma once

#include "platform/input/Input.h"
#include "platform/render/Screen.h"
#include "platform/ui/Canvas.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

namespace zorbel {

/// A camera and a canvas on a screen of half the reference size. Points are in canvas units from the middle.
class UiTest : public testing::Test {
protected:
    void Build(const std::string& children) {
        Screen::SetSize(540, 960);
        const auto eye = SceneObject::Create("Camera");
        eye->tag = "MainCamera";
        camera = eye->AddComponent<Camera>();

        root = test::Spawn("anchor: center\nCanvas: {}\n" + children);
        Run(1);
    }

    Ref<SceneObject> Find(std::string_view name) const { return root->FindBelow(name); }
    template <class T>
    Ref<T> Get(std::string_view name) const {
        return Find(name)->GetComponent<T>();
    }

    static Vec2 OnScreen(Vec2 point) { return (Screen::Size() + point) / 2.0f; }

    static void Run(int frames) { test::RunFrames(frames); }

    static void Tap(Vec2 point) { Drag(point, point, 0); }

    /// Rests for `restFrames` before it lets go.
    static void Drag(Vec2 from, Vec2 to, int frames = 10, int restFrames = 0) {
        InputFeed::Press(OnScreen(from));
        Run(1);
        for (int frame = 1; frame <= frames; ++frame) {
            InputFeed::Move(OnScreen(Lerp(from, to, static_cast<float>(frame) / frames)));
            Run(1);
        }
        Run(restFrames);
        InputFeed::Release(OnScreen(to));
        Run(2);
    }

    Ref<Camera> camera;
    Ref<SceneObject> root;
};

} // namespace zorbel
