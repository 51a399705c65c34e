#pragma once

#include "platform/animation/Skeleton.h"

#include <string_view>

namespace zorbel {

/// What animations a skeleton has, and how long they are. A missing skeleton or animation gives false and 0.
class AnimCtrl {
public:
    static bool IsValidAnimation(const SkeletonData& data, std::string_view name) { return data.HasAnimation(name); }
    static bool IsValidAnimation(const Ref<Skeleton>& skeleton, std::string_view name) {
        return skeleton && skeleton->HasAnimation(name);
    }

    static float GetAnimationDuration(const SkeletonData& data, std::string_view name) { return data.Duration(name); }
    static float GetAnimationDuration(const Ref<Skeleton>& skeleton, std::string_view name) {
        return skeleton ? skeleton->Duration(name) : 0;
    }
};

} // namespace zorbel
