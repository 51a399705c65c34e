#pragma once

#include "platform/render/Sprite.h"
#include "platform/scene/Ref.h"

#include <string>
#include <vector>

namespace zorbel {

class Image;
class Skeleton;

/// How the race's screens dress a racer beyond what `PlayerPresentation` gives every screen: the animated avatars'
/// figures, and flags.
namespace RaceLook {

/// The pass's animated avatars have these ids; they show as a figure in place of a picture.
constexpr bool IsAnimatedAvatar(int id) {
    return id >= 101 && id <= 106;
}
Sprite Flag(const std::string& country);
/// The player's own avatar: the pass's figures while its animated avatar is available, else the pictures of the
/// chosen avatar. All are hidden first.
void ShowOwnAvatar(const std::vector<Ref<Image>>& pictures, const std::vector<Ref<Skeleton>>& figures);
/// An animated avatar id plays its figure; any other shows its picture.
void ShowAvatar(int id, const Ref<Image>& picture, const MaybeRef<Skeleton>& figure);

} // namespace RaceLook

} // namespace zorbel
