/*
 * Gathers the choices about how the player looks, so that the profile and the map button agree.
 * The pass manager decides between golden and normal, and SpriteLoader supplies the pictures. The
 * sprite getters return an empty sprite while the loader does not exist.
 */
#include "accounts/profile/PlayerPresentation.h"

#include "foundation/QelSetting.h"
#include "foundation/ui/text/QelText.h"
#include "platform/animation/Skeleton.h"
#include "platform/ui/Image.h"
#include "presentation/animation/SkeletonDataLoader.h"
#include "shell/SpriteLoader.h"
#include "story/pass/ZidivuvIrirManager.h"

namespace zorbel::PlayerPresentation {
namespace {

constexpr int LEVELS_OF_A_WORLD = 20;
constexpr int STARS_OF_A_WORLD = 60;

} // namespace

bool PassIsLive() {
    // Testing HasInstance first lets IsGolden call Instance safely after this returns true.
    return ZidivuvIrirManager::HasInstance() && ZidivuvIrirManager::Instance()->IsEventLive();
}

bool IsGolden() {
    return PassIsLive() && ZidivuvIrirManager::Instance()->IsPassPurchased();
}

Sprite AvatarSprite(int id) {
    return SpriteLoader::HasInstance() ? SpriteLoader::Instance()->GetAvtarFromId(id).Sprite : Sprite();
}

Color AvatarColor(int id) {
    Color tint = SpriteLoader::HasInstance() ? SpriteLoader::Instance()->GetAvtarFromId(id).Color : Color();
    tint.a = 1;
    return tint;
}

Sprite FrameBg(bool golden) {
    if (!SpriteLoader::HasInstance())
        return {};
    const auto& frames = SpriteLoader::Instance()->playerIconFrames;
    return golden ? frames.GoldenFrameBg : frames.NormalFrameBg;
}

Sprite Frame(bool golden) {
    if (!SpriteLoader::HasInstance())
        return {};
    const auto& frames = SpriteLoader::Instance()->playerIconFrames;
    return golden ? frames.GoldenFrame : frames.NormalFrame;
}

void ShowAvatar(const MaybeRef<Image>& icon, const MaybeRef<Skeleton>& skeleton) {
    // Both are hidden first, so the one left over from an earlier call cannot stay beside the new
    // one. If the needed one is missing, nothing is shown.
    if (icon)
        icon->Owner().SetActive(false);
    if (skeleton)
        skeleton->Owner().SetActive(false);
    const auto& setting = QelSetting::Instance()->userSetting;
    if (ZidivuvIrirManager::Instance()->IsAnimatedCharacterAvailbl()) {
        if (!skeleton)
            return;
        skeleton->Owner().SetActive(true);
        if (SkeletonDataLoader::HasInstance())
            SkeletonDataLoader::Instance()->GetAnimatedIconSkeletonDataAsset(setting.AnimatedAvtaarId, skeleton);
    } else if (icon && SpriteLoader::HasInstance()) {
        icon->Owner().SetActive(true);
        icon->sprite = AvatarSprite(setting.AvtaarId);
    }
}

void ShowName(const MaybeRef<QelText>& plain, const MaybeRef<QelText>& golden, const std::string& name) {
    const bool gold = IsGolden();
    if (plain) {
        plain->Set(name);
        // The plain label also serves a pass owner when the screen has no golden one.
        plain->Owner().SetActive(!gold || !golden);
    }
    if (golden) {
        golden->Set(name);
        golden->Owner().SetActive(gold);
    }
}

int PossibleStars(int highestLevel) {
    // The integer division comes first and counts the finished worlds: level 20 gives 19 / 20 = 0
    // and so 60 stars, level 21 gives 1 and so 120. Level 0 also gives 60, as the division rounds
    // towards zero.
    return (highestLevel - 1) / LEVELS_OF_A_WORLD * STARS_OF_A_WORLD + STARS_OF_A_WORLD;
}

} // namespace zorbel::PlayerPresentation
