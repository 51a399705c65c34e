#pragma once

#include "platform/scene/Component.h"

#include <vector>

namespace zorbel {

/// Shakes objects together about their parents' origins, and puts them back afterwards.
class ShakeEffect : public Component {
public:
    float duration = 0;
    float magnitude = 0;
    std::vector<Ref<SceneObject>> shakeObj;
    FIELDS(duration, magnitude, shakeObj)

    /// Ignored while a shake runs.
    void Shake();
    Routine Shake(std::vector<Ref<SceneObject>> gos, float seconds, float mag);

private:
    void OnDisable() override;

    bool shaking = false;
};

/// Shakes a UI element about its place for as long as `shake` is set.
class ShakeEffectUI : public Component {
public:
    bool shake = false;
    float factor = 0;
    FIELDS(shake, factor)

    /// For timelines and other wired events.
    void SetShake(bool value) { shake = value; }
    ACTIONS(SetShake)

private:
    void OnCreate() override;
    void OnFrame() override;

    Vec2 startPosition{0};
};

} // namespace zorbel
