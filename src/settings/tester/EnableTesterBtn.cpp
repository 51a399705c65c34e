#include "settings/tester/EnableTesterBtn.h"

#include "foundation/QelLog.h"
#include "platform/core/Format.h"
#include "platform/device/AppInfo.h"
#include "settings/tester/QelTesterTool.h"

namespace zorbel {

COMPONENT(EnableTesterBtn);

void EnableTesterBtn::OnStart() {
    QelLog::Info("Current version is Debug: {}", ToText(AppInfo::IsDebugBuild()));
}

void EnableTesterBtn::OnPointerEnter(const PointerEvent& /*event*/) {
    clicking = true;
    totalDownTime = 0;
}

void EnableTesterBtn::OnPointerExit(const PointerEvent& /*event*/) {
    clicking = false;
    totalDownTime = 0;
}

void EnableTesterBtn::OnFrame() {
    if (!clicking || !AppInfo::IsDebugBuild())
        return;
    totalDownTime += Time::Delta();
    if (totalDownTime < TapDuration)
        return;
    clicking = false;
    QelTesterTool::Instance()->TogglePlayerAsTester();
}

} // namespace zorbel
