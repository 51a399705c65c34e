/*
 * Start-up has two halves: a dependency check whose callback records the verdict, and a routine
 * queued on the main-thread dispatcher. The routine raises `isInitialized` before it brings up the
 * user properties, the configuration and the crash keys, in that order. If the check fails, the
 * routine is not queued.
 */
#include "services/analytics/QelFireInitializer.h"

#include "foundation/QelLog.h"
#include "foundation/loop/QelMainThreadDispatcher.h"
#include "gamedata/config/QelFireConfigManager.h"
#include "platform/services/Analytics.h"
#include "services/analytics/QelFire.h"
#include "services/analytics/QelFireAnalyticsManager.h"
#include "services/analytics/QelFirebaseCrashlytics.h"

namespace zorbel {

COMPONENT(QelFireInitializer);

void QelFireInitializer::Init() {
    QelLog::Warn("Checking what the analytics service depends on");
    EventAnalytics::Get().CheckDependencies([self = Ref(this)](bool available) {
        // The answer may come after this component is gone, so the captured reference is tested
        // first.
        if (self)
            self->OnDependenciesChecked(available);
    });
}

void QelFireInitializer::OnDependenciesChecked(bool available) {
    QelFire::IsAvailable = available;
    if (!available) {
        QelLog::Error("The analytics service cannot start: Unavailable");
        return;
    }
    QelFire::app = EventAnalytics::Get().AppName();
    QelLog::Warn("The analytics service is available for {}", QelFire::app);
    QelMainThreadDispatcher::Instance()->Enqueue(StartUp(this));
}

Routine QelFireInitializer::StartUp(Ref<QelFireInitializer> initializer) {
    QelLog::Warn("Starting the analytics service, on the main thread: {}", QelMainThreadDispatcher::IsMainThread());
    co_await NextFrame();
    // A run that finds the service already started ends here and leaves the component in place.
    if (!QelFire::IsAvailable || QelFire::isInitialized)
        co_return;
    co_await Seconds(DELAY);

    QelLog::Warn("The analytics service has started");
    QelFire::isInitialized = true;
    QelFireAnalyticsManager::Instance()->Initialize();
    co_await Seconds(DELAY);
    QelFireConfigManager::Instance()->Initialize();
    co_await Seconds(DELAY);
    QelFirebaseCrashlytics::Instance()->Initialize();
    co_await Seconds(DELAY);
    // The four waits add up to 4 x 0.5 = 2 seconds, in which the component may have been
    // destroyed.
    if (initializer)
        Destroy(initializer->Owner());
}

} // namespace zorbel
