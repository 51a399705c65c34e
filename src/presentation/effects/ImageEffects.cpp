/*
 * Holds three independent image effects: a slideshow of loaded sprites, a random tint chosen at
 * start, and lights that blink alternately. The slideshow runs as a routine from activation to
 * deactivation, while the lights count frame time themselves.
 */
#include "presentation/effects/ImageEffects.h"

#include "foundation/utility/QelRandom.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Routine.h"
#include "platform/scene/Time.h"
#include "platform/ui/Image.h"
#include "shell/assets/ResourceLoader.h"

#include <array>

namespace zorbel {

COMPONENT(AnimatedResourceImages);
COMPONENT(RandomColor);
COMPONENT(LightEffect);

namespace {

constexpr float FRAME_SECONDS = 0.5f;

} // namespace

void AnimatedResourceImages::OnEnable() {
    if (!myImg)
        myImg = GetComponent<Image>();
    if (!resourcePath.empty() && !fileNames.empty())
        StartRoutine(Animate());
}

Routine AnimatedResourceImages::Animate() {
    // Three names give the frames 0, 1, 2, 0. OnEnable starts this only with at least one name, so
    // the modulo never divides by zero. Each activation begins again at the first picture.
    for (size_t frame = 0;; ++frame) {
        myImg->overrideSprite =
            ResourceLoader::Instance()->GetSprite(resourcePath + fileNames[frame % fileNames.size()], true);
        co_await RealSeconds(FRAME_SECONDS);
    }
}

void RandomColor::OnStart() {
    static constexpr std::array colors{newColor(0, 66, 255),   newColor(30, 82, 245),  newColor(247, 104, 100),
                                       newColor(231, 44, 247), newColor(124, 116, 53), newColor(80, 80, 80),
                                       newColor(169, 46, 183), newColor(25, 25, 25),   newColor(242, 124, 81),
                                       newColor(84, 170, 241)};
    GetComponent<Image>()->color = QelRandom::pickRandom(colors);
}

void LightEffect::OnFrame() {
    timer += Time::Delta();
    if (timer < delay)
        return;
    // Reset to zero, not reduced by the delay: with a delay of 1, a switch at 1.1 drops the extra
    // 0.1.
    timer = 0;
    bool lit = alter;
    // The exchange hands out the current state and flips it for the next child. With alter true,
    // three children get on, off, on; the next time they get off, on, off.
    for (const auto& light : Owner().Children())
        light->SetActive(std::exchange(lit, !lit));
    alter = !alter;
}

} // namespace zorbel
