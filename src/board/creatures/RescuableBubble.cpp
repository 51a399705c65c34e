/*
 * Dresses a bubble's skeleton by laying two skins over each other, the colour's own being part of
 * both looks. The normal and the highlighted look go through `UpdateSkin`, which does nothing
 * without a skeleton.
 */
#include "board/creatures/RescuableBubble.h"

#include "foundation/utility/QelRandom.h"
#include "platform/animation/Skeleton.h"

#include <array>

namespace zorbel {

COMPONENT(RescuableBubble);

const char* RescuableBubble::GetSkinName(int colorIndex) {
    constexpr std::array SKINS{"Bubble-Yellow", "Bubble-Pink", "Bubble-Green",
                               "Bubble-Blue",   "Bubble-Red",  "Bubble-Purple"};
    // Colour 0 arrives as index -1 and so gets "default", as does an index of 6 or more.
    return colorIndex >= 0 && colorIndex < std::ssize(SKINS) ? SKINS[colorIndex] : "default";
}

SkeletonData RescuableBubble::TargetSkeletonData() const {
    return skeletonAnimation ? skeletonAnimation->data : SkeletonData();
}

void RescuableBubble::InitializeBubble(int colorIndex) {
    // Differing paces let bubbles that start together drift out of step.
    skeletonAnimation->speed = QelRandom::pickRandom(1.f, 0.95f, 0.9f, 0.85f);
    SetNormalSkin(colorIndex);
}

void RescuableBubble::SetNormalSkin(int colorIndex) {
    UpdateSkin({initialSkinName, GetSkinName(colorIndex)});
}

void RescuableBubble::HighlightBubble(int colorIndex) {
    UpdateSkin({GetSkinName(colorIndex), highlightBubbleSkin});
}

void RescuableBubble::UpdateSkin(const std::vector<std::string>& combined) {
    if (skeletonAnimation && !combined.empty())
        skeletonAnimation->SetSkins(combined);
}

} // namespace zorbel
