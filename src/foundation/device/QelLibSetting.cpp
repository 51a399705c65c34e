/*
 * Loads the store settings once, on first use, and answers the store questions that also depend on
 * the running platform.
 */
#include "foundation/device/QelLibSetting.h"

#include "foundation/QelLog.h"
#include "platform/assets/Resources.h"
#include "platform/device/Device.h"

namespace zorbel {
namespace {

QelLibSetting Load() {
    try {
        // A record that is absent gives the defaults silently, while one that cannot be read is
        // logged first. Either way the build counts as a Google one.
        return Resources::LoadRecord<QelLibSetting>("config/QelLibSetting").value_or(QelLibSetting());
    } catch (const DataError& error) {
        QelLog::Exception(error);
        return {};
    }
}

} // namespace

QelLibSetting& QelLibSetting::Instance() {
    static QelLibSetting instance = Load();
    return instance;
}

bool QelLibSetting::IsAmazonRuntime() {
    return Device::IsAndroid() && IsAmazon();
}
bool QelLibSetting::IsAmazonUndergroundRuntime() {
    return Device::IsAndroid() && IsAmazonUnderground();
}

} // namespace zorbel
