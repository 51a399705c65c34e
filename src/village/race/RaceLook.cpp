/*
 * Switches a racer's view between a still picture and an animated figure. ShowOwnAvatar decides by
 * the pass and the player's settings, ShowAvatar by the id alone, and both start figures through
 * PlayFigure.
 */
#include "village/race/RaceLook.h"

#include "accounts/profile/PlayerPresentation.h"
#include "foundation/QelSetting.h"
#include "foundation/utility/QelExtensions.h"
#include "platform/animation/Skeleton.h"
#include "platform/ui/Image.h"
#include "presentation/animation/SkeletonDataLoader.h"
#include "story/pass/ZidivuvIrirManager.h"

namespace zorbel::RaceLook {

Sprite Flag(const std::string& country) {
    return QelExtensions::GetFlag(country);
}

namespace {

void PlayFigure(int id, const Ref<Skeleton>& figure) {
    figure->Owner().SetActive(true);
    if (SkeletonDataLoader::HasInstance())
        SkeletonDataLoader::Instance()->GetAnimatedIconSkeletonDataAsset(id, figure);
}

} // namespace

void ShowOwnAvatar(const std::vector<Ref<Image>>& pictures, const std::vector<Ref<Skeleton>>& figures) {
    for (const auto& picture : pictures)
        picture->SetEnabled(false);
    for (const auto& figure : figures)
        figure->Owner().SetActive(false);
    // QelSetting must exist by now, since the avatar ids come from it in both branches.
    const auto& settings = QelSetting::Instance()->userSetting;
    if (ZidivuvIrirManager::HasInstance() && ZidivuvIrirManager::Instance()->IsAnimatedCharacterAvailbl()) {
        for (const auto& figure : figures)
            PlayFigure(settings.AnimatedAvtaarId, figure);
        // Leaves the pictures disabled, so that none shows together with a figure.
        return;
    }
    for (const auto& picture : pictures) {
        picture->SetEnabled(true);
        picture->sprite = PlayerPresentation::AvatarSprite(settings.AvtaarId);
    }
}

// Sets both parts on each call, so a view reused for another racer drops the old look: id 103
// disables the picture and plays the figure, id 107 does the reverse. Views without a figure may
// pass none.
void ShowAvatar(int id, const Ref<Image>& picture, const MaybeRef<Skeleton>& figure) {
    const bool animated = IsAnimatedAvatar(id);
    picture->SetEnabled(!animated);
    if (!animated)
        picture->sprite = PlayerPresentation::AvatarSprite(id);
    if (!figure)
        return;
    figure->Owner().SetActive(animated);
    if (animated)
        PlayFigure(id, figure);
}

} // namespace zorbel::RaceLook
