#pragma once

#include "foundation/QelSingleton.h"
#include "platform/scene/Routine.h"

namespace zorbel {

/// Starts the analytics service, then brings up what depends on it, one step at a time so that no frame carries it all.
/// It removes itself when it is done.
class QelFireInitializer : public QelSingleton<QelFireInitializer> {
public:
    static constexpr float DELAY = 0.5f;

    void Init() override;

private:
    void OnDependenciesChecked(bool available);
    static Routine StartUp(Ref<QelFireInitializer> initializer);
};

} // namespace zorbel
