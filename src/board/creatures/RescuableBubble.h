#pragma once

#include "platform/animation/SkeletonData.h"
#include "platform/scene/Component.h"

#include <string>
#include <vector>

namespace zorbel {

class Skeleton;

/// A baby animal in its bubble. Its skeleton draws the bubble too, in the skin of the bubble's colour. A colour index
/// is the colour less one.
class RescuableBubble : public Component {
public:
    MaybeRef<Skeleton> skeletonAnimation;
    /// Part of the normal look only.
    std::string initialSkinName;
    std::string highlightBubbleSkin = "Bubble-Highlight";
    FIELDS(skeletonAnimation, initialSkinName, highlightBubbleSkin)

    static const char* GetSkinName(int colorIndex);

    Ref<Skeleton> TargetSkeleton() const { return skeletonAnimation; }
    SkeletonData TargetSkeletonData() const;
    void InitializeBubble(int colorIndex);
    void SetNormalSkin(int colorIndex);
    void HighlightBubble(int colorIndex);
    void UpdateSkin(const std::vector<std::string>& combined);
};

} // namespace zorbel
