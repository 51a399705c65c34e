#include "driver/Script.h"
#include "platform/scene/Time.h"
#include "platform/services/AdvertCard.h"
#include "play/LevelTest.h"

#include <gtest/gtest.h>

#include <string>

namespace zorbel::test {
namespace {

using Bot = LevelTest;

// An advert that opens over a level, which only a stray tap of the bot opens, ends its play at once with a message
// that says so, the card closed, rather than a wait for a turn that never comes.
TEST_F(Bot, FailsAtOnceOnAnAdvertOpenedOverTheLevel) {
    Begin(57);
    ASSERT_TRUE(AdvertCard::Open(AdvertCard::Kind::RewardedVideo, "test", {}, {}));
    const double opened = Time::Real();
    try {
        bot.WaitForTurn();
        ADD_FAILURE() << "the bot waited on under the advert";
    } catch (const driver::CommandFailed& failure) {
        EXPECT_NE(std::string(failure.what()).find("an advert opened over the level"), std::string::npos)
            << failure.what();
    }
    EXPECT_FALSE(AdvertCard::Current());
    EXPECT_LE(Time::Real() - opened, AdvertCard::COUNTDOWN_SECONDS + 1);
}

} // namespace
} // namespace zorbel::test
