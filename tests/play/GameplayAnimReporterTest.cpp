#include "play/GameplayAnimReporter.h"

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

    int throws = 0;
    Action onThrow;
};

TEST(GameplayAnimReporter, TellsEachListenerOnceWhileOthersComeAndGo) {
    const auto bus = SpawnComponent<GameplayAnimReporter>();
    const auto first = SpawnComponent<Figure>(), removed = SpawnComponent<Figure>();
    const auto destroyed = SpawnComponent<Figure>(), late = SpawnComponent<Figure>();
    for (const auto& figure : {first, first, removed, destroyed})
        bus->Add(figure);
    first->onThrow = [&] {
        bus->Remove(removed);
        bus->Add(late);
        DestroyNow(destroyed);
    };

    bus->Throw();
    bus->Throw();

    EXPECT_EQ(first->throws, 2);
    EXPECT_EQ(removed->throws, 0);
    EXPECT_EQ(late->throws, 1);
}

} // namespace
} // namespace zorbel::test
