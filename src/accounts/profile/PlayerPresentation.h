#pragma once

#include "platform/render/Sprite.h"
#include "platform/scene/Ref.h"

#include <string>

namespace zorbel {

class Image;
class QelText;
class Skeleton;

/// How every screen shows the player: the animated avatar while the pass grants it, else the chosen picture; the
/// golden name, ground and frame only while the pass runs and is bought.
namespace PlayerPresentation {

/// The month's pass runs.
bool PassIsLive();
/// The pass runs and the player bought it.
bool IsGolden();
/// The picture of an avatar by its id, the player's or a rival's.
Sprite AvatarSprite(int id);
/// The backing colour of an avatar by its id, opaque.
Color AvatarColor(int id);
/// The ground and frame of the player's picture.
Sprite FrameBg(bool golden);
Sprite Frame(bool golden);
/// Shows the player's avatar in whichever of the two there is; the other is hidden.
void ShowAvatar(const MaybeRef<Image>& icon, const MaybeRef<Skeleton>& skeleton);
/// Writes the name into both labels, so that the golden one is never empty, and shows the one that the pass calls for.
void ShowName(const MaybeRef<QelText>& plain, const MaybeRef<QelText>& golden, const std::string& name);
/// The stars that the begun worlds hold: 60 for each world of 20 levels.
int PossibleStars(int highestLevel);

} // namespace PlayerPresentation
} // namespace zorbel
