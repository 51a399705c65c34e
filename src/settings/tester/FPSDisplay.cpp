#include "settings/tester/FPSDisplay.h"

#include "platform/render/Window.h"
#include "platform/scene/Time.h"
#include "platform/ui/Label.h"

namespace zorbel {

COMPONENT(FPSDisplay);

namespace {

/// With no window every frame is drawn offscreen, if at all: frames are what is shown.
long Pictures() {
    return Window::IsOpen() ? Window::PicturesShown() : static_cast<long>(Time::FrameCount());
}

} // namespace

std::string FPSDisplay::RateText(float fps) {
    return fmt::format("{:.2f} FPS", fps);
}

Color FPSDisplay::RateColour(float fps) {
    if (fps < 10)
        return {1, 0, 0, 1};
    if (fps < 30)
        return {1, 235 / 255.f, 4 / 255.f, 1};
    return {0, 1, 0, 1};
}

float FPSDisplay::Rate(long pictures, float seconds) {
    return seconds > 0 ? static_cast<float>(pictures) / seconds : 0;
}

void FPSDisplay::OnStart() {
    uitext = GetComponent<Label>();
    timeleft = updateInterval;
    picturesAtStart = Pictures();
    if (uitext) {
        auto look = uitext->GetFontMaterial();
        look.face = {1, 1, 1, 1};
        uitext->SetFontMaterial(look);
    }
}

void FPSDisplay::OnFrame() {
    // The real length of a frame, whatever the time scale: it never stands still.
    const float step = Time::UnscaledDelta();
    timeleft -= step;
    accum += step;
    ++frames;
    if (timeleft > 0)
        return;
    const float fps = Rate(Pictures() - picturesAtStart, accum);
    if (uitext) {
        uitext->text = RateText(fps);
        uitext->color = RateColour(fps);
    }
    accum = 0;
    frames = 0;
    timeleft = updateInterval;
    picturesAtStart = Pictures();
}

} // namespace zorbel
