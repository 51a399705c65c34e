/*
 * Starts animations on a skeleton. The conditional form compares names only, so asking for the
 * current name with another loop flag or time scale changes nothing.
 */
#include "presentation/animation/FigureAnimation.h"

namespace zorbel {

void PlayFromStart(Skeleton& skeleton, std::string_view name, bool loop, float timeScale) {
    skeleton.SetAnimation(name, loop);
    skeleton.SetTimeScale(timeScale);
}

bool PlayIfNew(Skeleton& skeleton, std::string& current, const std::string& name, bool loop, float timeScale) {
    if (name == current)
        return false;
    current = name;
    PlayFromStart(skeleton, name, loop, timeScale);
    return true;
}

} // namespace zorbel
