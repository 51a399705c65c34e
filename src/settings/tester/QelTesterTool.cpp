#include "settings/tester/QelTesterTool.h"

#include "foundation/utility/QelExtensions.h"
#include "gamedata/GameDataHooks.h"
#include "platform/device/AppInfo.h"
#include "platform/storage/Prefs.h"

namespace zorbel {

COMPONENT(QelTesterTool);

namespace {
const GameHooks::Fill debugFill{GameDataHooks::testerDebugOn, [] {
                                    return QelTesterTool::HasInstance() &&
                                           QelTesterTool::Instance()->IsDebugOnForTester();
                                }};
} // namespace

void QelTesterTool::Init() {
    testerStatus = Prefs::GetInt(PP_KEY_TESTER_STATUS);
    if (IsTester())
        OnTesterVerifcationSuccess();
}

void QelTesterTool::Save() {
    Prefs::SetInt(PP_KEY_TESTER_STATUS, testerStatus);
}

bool QelTesterTool::IsDebugOnForTester() const {
    return IsTester() && debugConsole && debugConsole->IsActiveSelf();
}

void QelTesterTool::TogglePlayerAsTester() {
    testerStatus = IsTester() ? 0 : TESTER;
    if (IsTester())
        OnTesterVerifcationSuccess();
    else
        OnTesterVerifcationFailed();
}

void QelTesterTool::OnTesterVerifcationSuccess() {
    QelExtensions::SafeSetActive(debugConsole, AppInfo::IsDebugBuild());
}
void QelTesterTool::OnTesterVerifcationFailed() {
    QelExtensions::SafeSetActive(debugConsole, false);
}

} // namespace zorbel
