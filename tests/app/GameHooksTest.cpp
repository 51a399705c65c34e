/*
 * Runs the whole game to its menu, then checks that the hooks through which lower layers reach its
 * features are filled and lead to the right ones. It looks for empty hooks first and calls them
 * only if none was found. Answers are compared with what the feature itself says at that moment,
 * or with the value expected of a player who has just arrived at the menu.
 */
#include "foundation/GameHooks.h"
#include "gamedata/GameDataHooks.h"
#include "localization/TextStrings.h"
#include "services/ads/AdvManager.h"
#include "services/ads/AdvertisingIdentifierController.h"
#include "services/analytics/LocalAnalytics.h"
#include "services/notifications/LocalNotifications.h"
#include "support/Game.h"

#include <gtest/gtest.h>

#include <utility>

namespace zorbel {
namespace {

/// An empty hook is done without, silently: a button that no longer clicks, a pass that gives no lives. So the whole
/// game has every hook filled, and each answers at the menu as its feature does.
TEST(GameHooks, TheWholeGameFillsEveryHookAndEachAnswersAsItsFeature) {
    test::Game game;
    game.Run("pref FirstTimeOpenApp 1 \n start \n wait-for Buttons/Play \n wait 1");

    // Each hook is paired with its name and whether it is filled, read after the start has had its
    // chance to fill it. EXPECT lets the loop go on, so one run names every listed hook that is
    // empty.
    for (const auto& [hook, filled] : {
             std::pair{"buttonClick", GameHooks::buttonClick != nullptr},
             {"isRightToLeft", GameHooks::isRightToLeft != nullptr},
             {"languageCode", GameHooks::languageCode != nullptr},
             {"scriptFallbackFont", GameHooks::scriptFallbackFont != nullptr},
             {"daysCount", GameHooks::daysCount != nullptr},
             {"isContinuedSession", GameHooks::isContinuedSession != nullptr},
             {"testerWantsDeviceTime", GameHooks::testerWantsDeviceTime != nullptr},
             {"randomPlayerName", GameHooks::randomPlayerName != nullptr},
             {"trackingConsent", GameHooks::trackingConsent != nullptr},
             {"reminders", GameDataHooks::reminders != nullptr},
             {"reportCoins", GameDataHooks::reportCoins != nullptr},
             {"isPassBoughtAndLive", GameDataHooks::isPassBoughtAndLive != nullptr},
             {"isBoostBallLoaded", GameDataHooks::isBoostBallLoaded != nullptr},
             {"advertTierValue", GameDataHooks::advertTierValue != nullptr},
             {"remoteValuesLoaded", GameDataHooks::remoteValuesLoaded != nullptr},
             {"testerDebugOn", GameDataHooks::testerDebugOn != nullptr},
         })
        EXPECT_TRUE(filled) << hook << " is left empty";
    // The calls below would go through an empty hook, so the test ends here once one was reported.
    if (HasFailure())
        return;

    EXPECT_EQ(GameHooks::isRightToLeft(), TextStrings::IsRTL());
    EXPECT_EQ(GameHooks::languageCode(), TextStrings::Instance()->LanguageCode);
    EXPECT_FALSE(GameHooks::scriptFallbackFont());
    EXPECT_EQ(GameHooks::daysCount(5), TextStrings::GetFmt(TextId::ID_DAYS_COUNT, 5));
    // The line before would also hold if hook and text table were wrong alike; the literal pins
    // the words and the number put into them.
    EXPECT_EQ(GameHooks::daysCount(5), "5 days");
    EXPECT_EQ(GameHooks::isContinuedSession(), LocalAnalytics::Instance()->IsContinuedSession);
    EXPECT_FALSE(GameHooks::testerWantsDeviceTime());
    EXPECT_FALSE(GameHooks::randomPlayerName().empty());
    EXPECT_EQ(GameHooks::trackingConsent(), AdvertisingIdentifierController::Instance().Get());
    // Checked first, so that a missing instance stops the test before the next line asks for it.
    ASSERT_TRUE(LocalNotifications::HasInstance());
    EXPECT_EQ(GameDataHooks::reminders(), LocalNotifications::Instance().Get());
    EXPECT_FALSE(GameDataHooks::isPassBoughtAndLive());
    EXPECT_FALSE(GameDataHooks::isBoostBallLoaded(BoostType::Fireball));
    EXPECT_EQ(GameDataHooks::advertTierValue(), AdvManager::GlobalTierValue());
    EXPECT_FALSE(GameDataHooks::testerDebugOn());
    // The hooks that only tell: each reaches its feature without harm.
    GameHooks::buttonClick();
    GameDataHooks::reportCoins(10);
    GameDataHooks::remoteValuesLoaded();
    // Gives whatever the three calls set going some frames to run in while the game still stands.
    game.Run("wait 1");
}

} // namespace
} // namespace zorbel
