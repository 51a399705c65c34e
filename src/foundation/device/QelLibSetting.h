#pragma once

#include "platform/core/Enum.h"
#include "platform/core/Fields.h"

namespace zorbel {

/// Which store this build is for, as content/config/QelLibSetting.yaml has it. Changes last only for the run.
class QelLibSetting {
public:
    MEMBER_ENUM(AndroidPlatform, GOOGLE, AMAZON, SAMSUNG);

    AndroidPlatform androidPlatform = AndroidPlatform::GOOGLE;
    bool isAmazonUnderground = false;
    FIELDS(androidPlatform, isAmazonUnderground)

    static QelLibSetting& Instance();

    static bool IsAmazon() { return getAndroidPlatform() == AndroidPlatform::AMAZON; }
    static bool IsSamsung() { return getAndroidPlatform() == AndroidPlatform::SAMSUNG; }
    static bool IsAmazonUnderground() { return IsAmazon() && Instance().isAmazonUnderground; }
    /// The same, and running on Android.
    static bool IsAmazonRuntime();
    static bool IsAmazonUndergroundRuntime();

    static AndroidPlatform getAndroidPlatform() { return Instance().androidPlatform; }
    static void setAndroidPlatform(AndroidPlatform value) { Instance().androidPlatform = value; }
    static void setAmazonUnderground(bool value) { Instance().isAmazonUnderground = value; }
};

} // namespace zorbel
