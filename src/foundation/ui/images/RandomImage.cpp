/*
 * Makes a random choice on enabling: `RandomImage` picks a sprite for its image or renderer,
 * `ShowRandomHost` an object to show and, if it has positions, a place to stand.
 */
#include "foundation/ui/images/RandomImage.h"

#include "foundation/QelLog.h"
#include "foundation/lifecycle/Activators.h"
#include "foundation/utility/QelRandom.h"
#include "foundation/utility/QelStringLib.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Image.h"

namespace zorbel {

COMPONENT(RandomImage);
COMPONENT(ShowRandomHost);

bool RandomImage::CheckTarget() {
    if (GetComponent<Image>() || GetComponent<SpriteRenderer>())
        return true;
    QelLog::Error("{} RandomImage must have image or sprite", QelStringLib::GetPath(Owner(), true));
    SetEnabled(false);
    return false;
}

void RandomImage::SetNow() {
    // `CheckTarget` comes first because the renderer is used below without a check when there is
    // no image.
    if (!CheckTarget() || images.empty())
        return;
    const auto image = GetComponent<Image>();
    (image ? image->sprite : GetComponent<SpriteRenderer>()->sprite) = QelRandom::pickRandom(images);
}

void ShowRandomHost::OnCreate() {
    // Taken once, so children added later are not among the hosts.
    if (hosts.empty())
        hosts = Owner().Children();
}

void ShowRandomHost::OnEnable() {
    // Hides all first, so that a host already active does not stay beside the pick.
    SetAllActive(hosts, false);
    if (const auto host = QelRandom::pickRandom(hosts))
        host->SetActive(true);
    if (!randomPositions.empty())
        Owner().SetLocalPosition(QelRandom::pickRandom(randomPositions));
}

void ShowRandomHost::OnDisable() {
    SetAllActive(hosts, false);
}

} // namespace zorbel
