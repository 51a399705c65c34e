#pragma once

#include "foundation/QelSingleton.h"

namespace zorbel {

/// The stored switch that marks this device as a tester's. In a development build it also shows the debug console, and
/// only then do the test paths that ask `IsDebugOnForTester` run.
class QelTesterTool : public QelSingletonSafe<QelTesterTool> {
public:
    static constexpr const char* PP_KEY_TESTER_STATUS = "QelTesterTool.TesterStatus";

    MaybeRef<SceneObject> debugConsole;
    FIELDS(debugConsole)

    bool IsTester() const { return testerStatus == TESTER; }
    bool IsDebugOnForTester() const;
    void TogglePlayerAsTester();
    void OnTesterVerifcationSuccess();
    void OnTesterVerifcationFailed();

    void Init() override;
    void Save() override;

private:
    static constexpr int TESTER = 1;

    int testerStatus = 0;
};

} // namespace zorbel
