#pragma once

#include "platform/animation/Skeleton.h"

#include <string>
#include <string_view>

namespace zorbel {

// How the game's figures start their animations. Each figure keeps its own rules around these (what it refuses
// while it is busy, what it plays instead, what it remembers, how it says that it has no skeleton); what they do alike
// is here.

/// Builds the skeleton unless it is built, and has `listener` hear the end of each of its animations, once however
/// often it is bound.
template <class Listener, class Method>
void BindAnimationEnd(Skeleton& skeleton, Listener* listener, Method onComplete) {
    skeleton.Initialize();
    skeleton.completed.AddOnce(listener, onComplete);
}

/// Whether the skeleton has an animation state, after `bind` has built it where it had none.
template <class Bind>
bool HasStateOnceBound(Skeleton& skeleton, Bind bind) {
    if (!skeleton.HasState())
        bind();
    return skeleton.HasState();
}

/// Plays `name` from its start, at `timeScale`.
void PlayFromStart(Skeleton& skeleton, std::string_view name, bool loop, float timeScale = 1);

/// Plays `name` from its start unless it is `current`, which then goes on undisturbed; `current` keeps the one
/// started. Answers whether it started one.
bool PlayIfNew(Skeleton& skeleton, std::string& current, const std::string& name, bool loop, float timeScale = 1);

} // namespace zorbel
