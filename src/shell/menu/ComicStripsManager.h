#pragma once

#include "platform/scene/Component.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"

#include <vector>

namespace zorbel {

/// The comic strip that tells how it all began: its panels slide in one after another, each waiting ten seconds or
/// for the skip button, and the last gives way to the two sides facing each other and a button back to the menu.
class ComicStripsManager : public Component {
public:
    /// The panels, in order, each with the place that it slides to.
    std::vector<Ref<SceneObject>> comicSprites, finalPos;
    Ease ease = Ease::OutBack;
    /// Units a frame of the step-wise slide.
    float speed = 40;
    Ref<SceneObject> versusBG, rotatingBG, goodGuys, badGuys, actionImage;
    Ref<SceneObject> skipButton, goToMenuButton;
    FIELDS(comicSprites, finalPos, ease, speed, versusBG, rotatingBG, goodGuys, badGuys, actionImage, skipButton,
           goToMenuButton)

    int currentFrame = 0;

    void BtnSkipDelay() { ShowNextFrame(); }
    void KillScene();
    ACTIONS(BtnSkipDelay, KillScene)

    void ShowNextFrame();
    /// Moves the current panel one step toward its place; the slide ends when it is there.
    void SnapComicStrip();

private:
    static constexpr float SLIDE_SECONDS = 1, FIRST_SLIDE_DELAY = 1, PANEL_SECONDS = 10, MENU_BUTTON_DELAY = 1.5f;

    void OnEnable() override;
    /// The first slide waits for the start, once the panels' places have been fitted to the screen.
    void OnStart() override;
    void Slide(int frame);
    void SlideEnded();
    void ShowVersus();

    /// Until the next panel comes by itself.
    TweenHandle waitator;
    bool started = false;
};

} // namespace zorbel
