/*
 * Plays a strip of panels as a chain: Slide moves one in, SlideEnded starts a wait, and
 * ShowNextFrame starts the next slide or, after the last panel, the closing picture. The skip
 * button enters the same chain at ShowNextFrame, so currentFrame and the pending wait are shared
 * by both ways forward. Each panel needs an entry at the same index in finalPos.
 */
#include "shell/menu/ComicStripsManager.h"

#include "foundation/Constants.h"
#include "shell/QelSceneManager.h"

namespace zorbel {

COMPONENT(ComicStripsManager);

namespace {

constexpr float SNAP_DISTANCE = 0.00001f;

} // namespace

void ComicStripsManager::OnEnable() {
    for (const auto& part : {versusBG, rotatingBG, goodGuys, badGuys, actionImage, skipButton, goToMenuButton})
        part->SetActive(false);
    currentFrame = 0;
    // The first activation comes before OnStart, which then starts the strip itself. Later
    // activations start it again here from panel 0.
    if (started && !comicSprites.empty())
        Slide(currentFrame);
}

void ComicStripsManager::OnStart() {
    started = true;
    if (!comicSprites.empty())
        Slide(currentFrame);
}

void ComicStripsManager::Slide(int frame) {
    const auto panel = comicSprites[frame];
    panel->SetActive(true);
    Tween::Move(panel, finalPos[frame]->Position(), SLIDE_SECONDS)
        .SetEase(ease)
        .SetDelay(frame == 0 ? FIRST_SLIDE_DELAY : 0)
        .OnStart(this, [this] { skipButton->SetActive(true); })
        .OnComplete(this, [this] { SlideEnded(); });
}

void ComicStripsManager::SlideEnded() {
    // Cancelling first keeps a single wait pending, as two would each advance the strip.
    waitator.Cancel();
    waitator = Tween::Delay(this, PANEL_SECONDS, [this] { ShowNextFrame(); });
}

void ComicStripsManager::ShowNextFrame() {
    if (currentFrame + 1 < static_cast<int>(comicSprites.size())) {
        waitator.Cancel();
        Slide(++currentFrame);
        return;
    }
    waitator.Cancel();
    skipButton->SetActive(false);
    ShowVersus();
}

void ComicStripsManager::ShowVersus() {
    for (const auto& part : {versusBG, rotatingBG, goodGuys, badGuys, actionImage})
        part->SetActive(true);
    Tween::Delay(this, MENU_BUTTON_DELAY, [this] {
        skipButton->SetActive(false);
        goToMenuButton->SetActive(true);
    });
}

void ComicStripsManager::SnapComicStrip() {
    const auto panel = comicSprites[currentFrame];
    const Vec3 target = finalPos[currentFrame]->Position();
    const Vec3 toTarget = target - panel->Position();
    const float distance = Length(toTarget);
    // The last step lands exactly on the target. At speed 40 a panel 100 units away is next 60
    // away, then 20, then there. A distance of 0 also takes this branch, which avoids dividing by
    // it.
    panel->SetPosition(distance < speed ? target : panel->Position() + toTarget / distance * speed);
    if (Distance(panel->Position(), target) < SNAP_DISTANCE)
        SlideEnded();
}

void ComicStripsManager::KillScene() {
    QelSceneManager::LoadSceneAsync(Constants::Levels::MENU);
}

} // namespace zorbel
