#pragma once

#include "platform/scene/Component.h"

#include <string>

namespace zorbel {

class Skeleton;

/// The big bird of a big-bird level: in its hut on the board or, as a template of its own, set free.
class HutBubbleHandler : public Component {
public:
    /// The birds released in this level. The level controller resets it.
    static inline int birdCounter = 0;

    Ref<Skeleton> _anim;
    /// This is the released bird rather than the hut.
    bool isDeath = false;
    FIELDS(_anim, isDeath)

    void PlayAnimation();
    void BreakTheHut();
    void OnGameWon();
    /// Where the next bird lands: each a little behind the one before.
    Vec3 GetTarget() const;

private:
    void OnStart() override;
    void OnDisable() override;

    void SetAnimationState();
    void FlyDown();
    void OnAnimationComplete(const std::string& name);

    /// 1 for the first bird released.
    int id = 0;
};

} // namespace zorbel
