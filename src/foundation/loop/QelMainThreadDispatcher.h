#pragma once

#include "foundation/QelSingleton.h"

namespace zorbel {

/// Runs actions from any thread on the main one, in order, one every tenth of a second. It must have been created
/// before another thread asks for its `Instance`.
class QelMainThreadDispatcher : public QelSingleton<QelMainThreadDispatcher> {
public:
    static constexpr double DELAY_CHECK = 0.1;

    static bool IsMainThread();

    void Enqueue(Action action);
    /// The routine is started on the dispatcher when its turn comes.
    void Enqueue(Routine routine);

    void Init() override;

private:
    void OnFrame() override;

    double lastCheck = 0;
};

} // namespace zorbel
