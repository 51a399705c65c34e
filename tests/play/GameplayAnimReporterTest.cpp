/*
 * Checks how the reporter passes throws and landings on to its listeners, and when it calls the
 * level tense. A Figure acts as the listener: it counts throws, records the flag of each landing
 * and can run a callback in the middle of an announcement. The later tests open level 12 and set
 * its counters by hand before asking the reporter.
 */
#include "play/GameplayAnimReporter.h"
#include "LevelTest.h"

#include "gamedata/config/AppConfig.h"
#include "platform/ui/Label.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

namespace zorbel::test {
namespace {

struct Figure : Component, IGameplayAnim {
    void Throw() override {
        ++throws;
        if (onThrow)
            onThrow();
    }

    void BirdLanded(bool allLanded) override { landings.push_back(allLanded); }

    int throws = 0;
    Action onThrow;
    std::vector<bool> landings;
};

TEST(GameplayAnimReporter, TellsEachListenerOnceWhileOthersComeAndGo) {
    const auto bus = SpawnComponent<GameplayAnimReporter>();
    const auto first = SpawnComponent<Figure>(), removed = SpawnComponent<Figure>();
    const auto destroyed = SpawnComponent<Figure>(), late = SpawnComponent<Figure>();
    for (const auto& figure : {first, first, removed, destroyed})
        bus->Add(figure);
    // Runs inside the announcement, so the listeners change while they are being told. It runs
    // again at the second throw, where the removal and the addition are repeats.
    first->onThrow = [&] {
        bus->Remove(removed);
        bus->Add(late);
        DestroyNow(destroyed);
    };

    bus->Throw();
    bus->Throw();

    // Added twice but told once per throw: two throws give 2, not 4. The late figure misses the
    // throw during which it was added and hears the next.
    EXPECT_EQ(first->throws, 2);
    EXPECT_EQ(removed->throws, 0);
    EXPECT_EQ(late->throws, 1);
}

using GameplayAnimReporterInALevel = LevelTest;

TEST_F(GameplayAnimReporterInALevel, SaysAllHaveLandedOnlyAtTheLandingThatCompletesTheCount) {
    Begin(12);
    const auto bus = GameplayAnimReporter::Instance();
    const auto figure = SpawnComponent<Figure>();
    bus->Add(figure);
    bus->birdLanded = 0;
    level->requiredSquirrel = 3;
    level->allBirdRescued = false;
    // The fourth landing passes false again although allBirdRescued stays true, so a listener
    // hears of the completion once.
    for (int landing = 1; landing <= 4; ++landing) {
        bus->BirdLanded();
        EXPECT_EQ(level->allBirdRescued, landing >= 3) << landing;
    }
    EXPECT_EQ(figure->landings, (std::vector{false, false, true, false}));
}

TEST_F(GameplayAnimReporterInALevel, TheHeroFretsFromTheBallAtWhichTheCounterTurnsRed) {
    Begin(12);
    const auto bus = GameplayAnimReporter::Instance();
    for (const int shown : {AppConfig::TENSION_BALLS + 2, AppConfig::TENSION_BALLS + 1, AppConfig::TENSION_BALLS, 2}) {
        // Shifting the raw count by the difference gives the wanted total, whatever else
        // RealRemaingBubble takes into account.
        level->remainBubbleShoot += shown - level->RealRemaingBubble();
        level->needUpdateHUD = true;
        game.RunFrames();
        ASSERT_EQ(level->txtRemainingBubble->text, std::to_string(shown));
        const bool red = level->txtRemainingBubble->color != Color::White();
        EXPECT_EQ(red, shown <= AppConfig::TENSION_BALLS) << shown;
        EXPECT_EQ(bus->IsTension(), red) << shown;
    }
}

} // namespace
} // namespace zorbel::test
