#pragma once

#include "foundation/loop/QelUpdater.h"

#include <string>

namespace zorbel {

class QelText;

/// Counts down the love tale's run for whoever shows it, and ends the run when its time is up unless a stage gift is
/// still due. One stands in the map scene, always active: it alone ends runs.
class LoveTaleTimer : public QelUpdater {
public:
    /// The time left, as text.
    static inline Event<std::string> onTimerUpdate;
    static inline Event<> onTimerEnd;

protected:
    void OnDisable() override;
    void QelUpdate() override;
};

/// Shows how long until the next run.
class LoveTaleWaitTimer : public QelUpdater {
public:
    Ref<QelText> waitTimerText;
    FIELDS(waitTimerText)

protected:
    void QelUpdate() override;
};

/// The warning of a shared screen that a lost love-tale level goes back to the stage's first level.
class LoveTaleAlert : public Component {
public:
    Ref<QelText> alertText;
    FIELDS(alertText)

protected:
    void OnEnable() override;
};

/// Hides a shared screen's level number, or its restart button, in love-tale levels.
class LoveTaleLevelNumber : public Component {
protected:
    void OnEnable() override;
};

class LoveTaleRestart : public Component {
protected:
    void OnEnable() override;
};

} // namespace zorbel
