#pragma once

#include "foundation/QelSingleton.h"

namespace zorbel {

/// Asks for the phone's storage permission before a photo is shared. The game never holds it, so every share sends its
/// text only; a request for a photo calls back at once.
class QelPermissionRequester : public QelSingleton<QelPermissionRequester> {
public:
    static constexpr const char* EXT_PERMISSION_PHONE_SETTING_KEY =
        "QelPermissionRequester.EXT_PERMISSION_PHONE_SETTING_KEY";
    static constexpr const char* EXT_PERMISSION_REQUESTED_KEY = "QelPermissionRequester.EXT_PERMISSION_REQUESTED_KEY";
    static constexpr const char* EXT_PROMPT_TIME_PERF = "EXT_PROMPT_TIME_PERF";
    static constexpr double EXT_PROMPT_GAP_PERF = 168;

    Action photoShareCallback;

    bool HasExtPermission() const { return false; }
    bool HasDeclinedExtPermForever() const { return false; }
    bool CanPromptForExtPermission(bool /*photoShare*/) const { return false; }
    bool HasShownOpenAppSettingPrompt() const;
    void RequestExtPermForPhoto(Action callback);
    void CallbackForPhoto();
    void RequestExtPermission() {}
    void RequestExtPermForPerf() {}
    void RedirectToAppSetting() {}
    void OnYes() {}
};

} // namespace zorbel
