#pragma once

#include "platform/scene/Component.h"

namespace zorbel {

/// Destroys or hides its object some game time after it starts, and after each later activation.
class SelfDestroy : public Component {
public:
    MEMBER_ENUM(KillType, DESTROY, DEACTIVATE);

    float life = 0;
    KillType killType = KillType::DESTROY;
    FIELDS(life, killType)

    void Initialize(float seconds, KillType type);
    void Kickoff();
    void DeActivateMe() { Owner().SetActive(false); }

    /// Leaves a copy of an effect at a place for a few seconds. Nothing happens without an effect.
    static void LeaveBehind(const Ref<SceneObject>& effect, Vec3 position);

private:
    void OnStart() override;
    void OnEnable() override;

    bool isStarted = false;
};

} // namespace zorbel
