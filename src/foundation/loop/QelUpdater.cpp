/*
 * Holds a seat in the update loop while enabled, and passes that seat's ticks on through a ticker.
 */
#include "foundation/loop/QelUpdater.h"

#include "foundation/loop/QelUpdateManager.h"

namespace zorbel {

void QelUpdater::SetUpdateConfig(float delay, bool ignoreTimeScale) {
    updateDelay = delay;
    updateIgnoreTimeScale = ignoreTimeScale;
    // Without a seat the values are only stored, for the next `TakeSeat` to use.
    if (updaterId)
        TakeSeat();
}

void QelUpdater::OnEnable() {
    TakeSeat();
}

void QelUpdater::OnDisable() {
    updaterId = QelUpdateManager::DeRegister(updaterId);
}

void QelUpdater::TakeSeat() {
    // The old seat is given up first, or it would go on ticking beside the new one.
    QelUpdateManager::DeRegister(updaterId);
    updaterId = QelUpdateManager::Register(&ticker, updateDelay, updateIgnoreTimeScale);
}

void QelUpdater::Ticker::QelUpdate() {
    if (updater && updater->Owner().IsActive())
        updater->QelUpdate();
}

} // namespace zorbel
