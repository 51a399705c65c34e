#pragma once

namespace zorbel {

/// The build's store platform, as the library settings tell it, checked and reported when a build is made.
class SetAndroidPlatform {
public:
    /// Logs which store the build is for.
    static void Validate();
    /// Called by the library settings whenever the platform or the Underground flag is set.
    static void SetFromKorva() {}
    static void CheckPackage(bool /*isUnderground*/) {}
    static void CleanSdkForAndroid() {}
};

} // namespace zorbel
