#pragma once

#include "platform/scene/Component.h"

#include <optional>

namespace zorbel {

/// Something that the update loop ticks. It must be a component, or another `Object`.
class IUpdate {
public:
    virtual void QelUpdate() = 0;

protected:
    ~IUpdate() = default;
};

/// A component that is ticked at its own pace while it is enabled: twice a real second unless configured otherwise.
/// Overrides of `OnEnable` and `OnDisable` call these first.
class QelUpdater : public Component {
public:
    /// On an enabled component this restarts the rhythm, with a tick in the next pass.
    void SetUpdateConfig(float delay, bool ignoreTimeScale);
    /// The configured delay, not a measured one.
    float GetDeltaTime() const { return updateDelay; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    virtual void QelUpdate() {}

private:
    /// Stands between the loop and the subclass, to hold back the ticks of an inactive object.
    struct Ticker final : Object, IUpdate {
        explicit Ticker(QelUpdater& updater) : updater(updater) {}
        void QelUpdate() override;

        Ref<QelUpdater> updater;
    };

    void TakeSeat();

    Ticker ticker{*this};
    std::optional<int> updaterId;
    float updateDelay = 0.5f;
    bool updateIgnoreTimeScale = true;
};

} // namespace zorbel
