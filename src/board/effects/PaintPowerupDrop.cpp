/*
 * Steers a drop of paint to a bubble frame by frame, then splashes and recolours the bubble.
 * `SetColorID` belongs before the flight, since it picks the sprites and the swing. Once the drop
 * is near enough, `Splash` ends the steering and schedules both `ApplyColor` and the drop's
 * destruction.
 */
#include "board/effects/PaintPowerupDrop.h"

#include "board/bubble/Bubble.h"
#include "foundation/utility/QelRandom.h"
#include "gamedata/levels/MapData.h"
#include "platform/render/SpriteRenderer.h"
#include "presentation/audio/BaseManager.h"
#include "presentation/audio/QelAudioSource.h"

namespace zorbel {

COMPONENT(PaintPowerupDrop);

namespace {

constexpr int SNOW = BubbleIds::COLOR_COUNT;
constexpr float SOUND_CHANCE = 40, SOUND_VOLUME = 0.5f;
constexpr float SOAK_SECONDS = 0.1f, SPLASH_SECONDS = 0.3f;

} // namespace

void PaintPowerupDrop::SetColorID(int color) {
    // Colour 1 becomes index 0; colour 0 becomes the snow's index, the one after the last colour.
    colorID = color < 1 ? SNOW : color - 1;
    drop->sprite = dropSprites.at(colorID);
    splash->sprite = splashSprites.at(colorID);
    splashDrops->sprite = slpashDropSprites.at(colorID);
    offset = Random::Value() + 0.5f;
    offset *= QelRandom::getRandomSign();
}

void PaintPowerupDrop::OnFrame() {
    if (!isAlive)
        return;
    if (!target) {
        Destroy(Owner());
        return;
    }
    const Vec3 goal = target->Owner().Position();
    const Vec3 way = goal - Owner().Position();
    const float dist = Length(way);
    // The aim is the midpoint of the remaining way, pushed sideways in proportion to the distance,
    // so the swing closes as the drop nears. From (0, 0) to (0, 4), with `offset` and
    // `curveFactor` both 1, it is (4, 2).
    const Vec3 targetPos = goal + Vec3(offset * dist * curveFactor, 0, 0) - way / 2.f;
    Owner().SetPosition(MoveTowards(Owner().Position(), targetPos, dist * distSpeedFactor * speed * Time::Delta()));
    const Vec3 heading = (2.f * targetPos + goal) / 3.f - Owner().Position();
    Owner().SetAngle(std::atan2(-heading.x, heading.y) * RAD_TO_DEG);
    if (dist < threshold)
        Splash();
}

void PaintPowerupDrop::Splash() {
    isAlive = false;
    if (QelRandom::getRandomWeightageBool(SOUND_CHANCE))
        audioSource->Play(BaseManager::Instance()->sfxOther.paintSplash, SOUND_VOLUME);
    Owner().SetPosition(target->Owner().Position());
    drop->Owner().SetActive(false);
    splash->Owner().SetActive(true);
    CallAfter(SOAK_SECONDS, [this] { ApplyColor(); });
    Destroy(Owner(), SPLASH_SECONDS);
}

void PaintPowerupDrop::ApplyColor() {
    // The bubble may have gone while the paint soaked in, so `target` is checked again.
    if (!target || colorID == SNOW)
        return;
    // A thawed ice bubble takes the drop's colour outright; for the others the map data decides
    // from the original id.
    const bool hasThawed = target->special == BubbleSpecial::ICE && !target->isFreezed;
    const int id = hasThawed ? ColorID() : MapData::GetReplacedBubbleId(target->originalId, ColorID());
    if (id != target->originalId)
        target->SetBubbleColor(id);
}

} // namespace zorbel
