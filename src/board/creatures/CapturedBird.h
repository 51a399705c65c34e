#pragma once

#include "gamedata/themes/RescueBirdTheme.h"
#include "platform/scene/Component.h"
#include "play/IGameplayAnim.h"

#include <string>

namespace zorbel {

class Skeleton;

/// A bird whose skeleton shows it both inside its bubble and on the wing. A bubble id here is the colour less one.
class CapturedBird : public Component, public IGameplayAnim {
public:
    RescueBirdTheme me = RescueBirdTheme::None;
    Ref<Skeleton> spineAnimation;
    float FlyDuration = 4;
    std::string highlightBubbleSkin = "Bubble-Highlight";
    FIELDS(me, spineAnimation, FlyDuration, highlightBubbleSkin)

    /// The animation last started.
    std::string CurrentAnimationState;
    bool isFinalBirdLanded = false;

    virtual void SetNormalSkin(int bubbleId);
    virtual void SetHighlightSkin(int bubbleId);
    /// Flies off the screen. The bird counts as landed when it takes off.
    void ReleaseBird();
    std::string GetCurrentAnimation() const;
    void DelayCall(float delay, Action action) { CallAfter(delay, std::move(action)); }

    void BirdLanded(bool allLanded) override { isFinalBirdLanded = allLanded; }

protected:
    void PlayCaptured();
    virtual void OnFree() {}

private:
    void OnStart() override;

    void BindAnimationState();
    void PlayAnim(const std::string& name, bool loop, float timeScale);
    void OnAnimationComplete(const std::string& name);
    Routine Escape();
};

/// The songbird of fly-away levels.
class CapturedFlyingBird : public CapturedBird {
public:
    void PlayCaptureAnim() { PlayCaptured(); }

private:
    void OnFree() override;
};

/// The young penguin in its bubble. The attacker has one template for all colours, so its bubble is a skin.
class CapturedNewDaved : public CapturedBird {
public:
    int bubbleId = 0;

    void PlayCaptureAnim(int id);
    void SetNormalSkin(int id) override;
    void SetHighlightSkin(int id) override;
    void Normal() override;

private:
    bool IsAttacker() const { return me == RescueBirdTheme::Attacking_Bird_First; }
};

} // namespace zorbel
