#include "settings/tester/SetAndroidPlatform.h"

#include "foundation/QelLog.h"
#include "foundation/device/QelLibSetting.h"

namespace zorbel {

void SetAndroidPlatform::Validate() {
    if (QelLibSetting::IsAmazon())
        QelLog::Warn(QelLibSetting::IsAmazonUnderground() ? "--- Amazon  Underground ---" : "--- Amazon ---");
    else
        QelLog::Warn("--- Google ---");
    QelLog::Warn("---Validated ---");
}

} // namespace zorbel
