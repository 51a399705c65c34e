#pragma once

#include "foundation/QelSingleton.h"

namespace zorbel {

/// The bar of a load from the cloud, for the home screen and the login overlay: it fills in `TIMEOUT` seconds while
/// it is shown and closes when the data has come or a login has waited twice that long.
class KorvaProgressManager : public QelSingletonUpdater<KorvaProgressManager> {
public:
    static constexpr float TIMEOUT = 10;

    static inline Event<> ShowProgress;
    static inline Event<> HideProgress;

    float progress = 0;
    bool isDataLoaded = false;
    bool isBarVisible = false;

    void ShowLoadingBar();
    void HideLoadingBar();
    void OnFbLogin();
    void OnAppleLogin();
    void DataLoaded();

protected:
    void QelUpdate() override;

private:
    static constexpr const char* HIDE_CALL = "KorvaProgressManager.tweenId";

    void StartLoginBar();
};

} // namespace zorbel
