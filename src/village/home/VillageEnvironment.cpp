#include "village/home/VillageEnvironment.h"

#include "platform/render/Camera.h"

#include "platform/render/Screen.h"
#include "platform/render/Sprite.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"

namespace zorbel {

COMPONENT(VillageEnvironment);
COMPONENT(WorldScaleCtrl);

namespace {

constexpr float NARROWEST = 0.5625f;

} // namespace

void VillageEnvironment::ShowHomeUI() {
    if (!isHomeSpriteSet)
        ShowLook(HOME_SPRITES, homeLandmarkPosRef);
    isHomeSpriteSet = true;
    for (std::size_t i = 0; i < landmarks.size(); ++i)
        landmarks[i]->SetLocalPosition(homeLandmarkPosRef[i]);
}

void VillageEnvironment::ShowOpponentUI() {
    if (isHomeSpriteSet)
        ShowLook(OPPONENT_SPRITES, opponentLandmarkPosRef);
    isHomeSpriteSet = false;
    for (std::size_t i = 0; i < landmarks.size(); ++i)
        landmarks[i]->SetLocalPosition(opponentLandmarkPosRef[i]);
}

void VillageEnvironment::ShowLook(const std::array<const char*, 4>& sprites, const std::array<Vec3, 4>& positions) {
    (void)positions;
    for (std::size_t i = 0; i < bgs.size(); ++i)
        bgs[i]->sprite = Sprite::Find(sprites[i]);
}

float WorldScaleCtrl::ScaleFor(float aspect, float multiplier) {
    // The page is 1080 wide at 9:16; a broader screen shows more width at the same height.
    return aspect <= NARROWEST ? 1 : multiplier * aspect / NARROWEST;
}

void WorldScaleCtrl::OnStart() {
    Tween::Delay(Owner(), 2 * (1.f / 60), [this] {
        const Ref<Camera> camera = activeCamera ? Ref<Camera>(activeCamera) : Camera::Main();
        const float aspect =
            camera ? camera->Aspect() : static_cast<float>(Screen::Width()) / static_cast<float>(Screen::Height());
        if (aspect > NARROWEST)
            Owner().SetLocalScale(ScaleFor(aspect, baseScaleMultiplier));
    });
}

} // namespace zorbel
