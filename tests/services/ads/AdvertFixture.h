/*
 * Brings the shared advert singletons to the point where a rewarded video is ready, then lets
 * tests script how a video ends and act as the player who closes its card.
 */
#pragma once

#include "foundation/loop/QelMainThreadDispatcher.h"
#include "foundation/loop/TimeScalor.h"
#include "gamedata/progress/LevelPlayerPrefs.h"
#include "platform/services/AdvertCard.h"
#include "platform/services/Mediation.h"
#include "services/ads/AdController.h"
#include "services/ads/AdvManager.h"
#include "services/ads/IronSourceAdapter.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

namespace zorbel::test {

/// The advert policy over a started local mediation, with a player past the level of rewarded videos.
class AdvertFixture : public testing::Test {
protected:
    // The wait is checked with EXPECT because ASSERT returns from its function, which a
    // constructor does not allow.
    explicit AdvertFixture(int highestLevel = 22) {
        LevelPlayerPrefs::SetMaxUnlockedLevel(highestLevel);
        QelMainThreadDispatcher::Instance();
        TimeScalor::Instance()->SetTimeScale(1);
        adverts = AdvManager::Instance();
        IronSourceAdapter::Init();
        EXPECT_TRUE(RunUntil([] { return AdController::IsRewardedVideoAdReady(); }, 3));
    }

    static void WatchAndClose() {
        ASSERT_TRUE(RunUntil([] { return AdvertCard::CanClose(); }, AdvertCard::COUNTDOWN_SECONDS + 1));
        AdvertCard::Close();
    }

    static void Script(Mediation::VideoOutcome outcome, bool fill = true) {
        // The script is read, changed and written back, so its other settings keep their values.
        Mediation::Script script = Mediation::Get().GetScript();
        script.videoOutcome = outcome;
        script.fill = fill;
        Mediation::Get().SetScript(script);
    }

    Ref<AdvManager> adverts;
};

} // namespace zorbel::test
