/*
 * Plays the game by short scripts through a social login and checks what follows from it: the
 * first login's reward, the friends, the picture address, a login made offline, a shared post and
 * the invite reward. The fixture brings the game to the home screen and counts the announced
 * logins; its tests then act through the pop-up or the managers and compare state from before and
 * after. Scripts stand in both for the player's taps and for the network's answers, so a wait has
 * to pass before a result is read. The last test needs no running game and checks one rule on
 * plain id lists.
 */
#include "platform/services/SocialLogin.h"
#include "accounts/gameservices/LoginManager.h"
#include "accounts/social/FacebookManager.h"
#include "accounts/social/FbAppRequestManager.h"
#include "accounts/social/KorvaLBCanvas.h"
#include "accounts/social/QelLoginReporter.h"
#include "accounts/social/SPFacebook.h"
#include "foundation/device/QelReachability.h"
#include "foundation/storage/QelPlayerPrefs.h"
#include "gamedata/inventory/ItemManager.h"
#include "rewards/social/QelSocialRewarder.h"
#include "shell/assets/DownloadImage.h"
#include "support/Game.h"
#include "support/GameData.h"

#include <gtest/gtest.h>

namespace zorbel::test {
namespace {

// The prefs stand before start, so that the game comes up with them already in place.
constexpr const char* ON_THE_HOME_SCREEN = "pref FirstTimeOpenApp 1 \n pref MaxUnlockedLevel 30 \n pref Lifes 2 \n"
                                           "start \n wait-for Buttons/Play \n wait 1";

class SocialLoginFlow : public testing::Test {
protected:
    // The handler is added only once the home screen is up, so logins counts what is announced
    // from then on and tests can expect exact numbers.
    void SetUp() override {
        game.Run(ON_THE_HOME_SCREEN);
        // Each test runs in a process of its own, so the handler may stay.
        FacebookManager::OnLogin.Add(nullptr, [this] { ++logins; });
    }

    // A failed assertion in here leaves only this helper: the calling test goes on, and its own
    // checks then fail for want of a login.
    void LogInThroughTheConnectPopUp(const std::string& account) {
        game.Run("tap BottomBar/Connect \n wait 1 \n tap Panel/Facebook \n wait 0.5");
        ASSERT_TRUE(SocialLogin::Get().OpenSheet()) << "the network's own sheet asks";
        game.Run("social login \"" + account + "\" \n wait 3");
    }

    Game game;
    int logins = 0;
};

TEST_F(SocialLoginFlow, TheFirstLoginPaysItsRewardOnceAndAGameServicesLoginAfterItNothing) {
    // Read before the login, because the checks below are on differences: 25 coins more and a life
    // cap one higher.
    const int coins = ItemManager::Gems, cap = ItemManager::CapOfLife();
    LogInThroughTheConnectPopUp("Sam Tester");
    const auto facebook = FacebookManager::Instance();
    EXPECT_TRUE(facebook->IsValidLogin());
    EXPECT_FALSE(facebook->IsSilentLogin());
    EXPECT_EQ(logins, 1);
    EXPECT_EQ(facebook->GetMyName(), "Sam Tester");
    EXPECT_EQ(ItemManager::Gems, coins + 25);
    EXPECT_EQ(ItemManager::CapOfLife(), cap + 1);
    // The cap is read again here and is already the raised one, so with a cap of 5 before the
    // login the lives must now be 6.
    EXPECT_EQ(ItemManager::Lifes, ItemManager::CapOfLife());
    EXPECT_TRUE(QelPlayerPrefs::GetBool("QelLoginReporter.LoginFacebook", false));

    // The second kind of login sets its own mark but must add no pay: the coins stay at 25 above
    // the start, not 50, and the cap at one above.
    QelLoginReporter::Instance()->ReportNativeLogin();
    EXPECT_TRUE(QelPlayerPrefs::GetBool("QelLoginReporter.LoginGoogle", false));
    EXPECT_EQ(ItemManager::Gems, coins + 25);
    EXPECT_EQ(ItemManager::CapOfLife(), cap + 1);
}

TEST_F(SocialLoginFlow, ACancelledOrRefusedLoginRaisesNothingAndPaysNothing) {
    const int coins = ItemManager::Gems;
    game.Run("tap BottomBar/Connect \n wait 1 \n tap Panel/Facebook \n wait 0.5 \n social cancel \n wait 2");
    // Panel/Facebook is tapped again without opening the pop-up anew, so the pop-up has to outlast
    // the cancelled login.
    game.Run("social offline on \n tap Panel/Facebook \n wait 2");
    EXPECT_FALSE(SocialLogin::Get().OpenSheet()) << "an offline network shows no sheet";
    EXPECT_FALSE(FacebookManager::Instance()->IsValidLogin());
    EXPECT_EQ(logins, 0);
    EXPECT_EQ(ItemManager::Gems, coins);
    // After the refusal too the button must still be there, so that the player can try once more.
    game.Run("expect Panel/Facebook");
}

TEST_F(SocialLoginFlow, TheFriendsOfASecondLoginReplaceThoseOfTheFirstUnderTheSameIds) {
    LogInThroughTheConnectPopUp("Robin Tester");
    const auto first = SPFacebook::Instance()->friendsIds();
    ASSERT_FALSE(first.empty());
    // Called directly, with no tap and no answer scripted: a login that follows an earlier one has
    // to finish without the sheet.
    FacebookManager::Instance()->Login();
    game.Run("wait 3");
    EXPECT_TRUE(FacebookManager::Instance()->IsSilentLogin());
    // The whole lists are compared, so friends added on top of the old ones would show: three ids
    // after the first login must be the same three after the second, not six.
    EXPECT_EQ(SPFacebook::Instance()->friendsIds(), first);
    EXPECT_EQ(logins, 2);
}

TEST_F(SocialLoginFlow, AfterALogoutTheUserLeftBehindKeepsAPictureAddressOfItsOwn) {
    LogInThroughTheConnectPopUp("Sam Tester");
    // Taken before the logout, since the checks below ask about this user once nobody is logged
    // in.
    const auto user = SPFacebook::Instance()->userInfo();
    ASSERT_TRUE(user);
    FacebookManager::Instance()->Logout();
    game.Run("wait 3");
    // The photo holder still asks for the user it last heard of, now from the record's own address, when the game
    // services connect.
    EXPECT_FALSE(SPFacebook::Instance()->GetProfilePicUrl(*user).empty());
    // Capturing starts only here, so errors logged during the login or the logout do not count
    // against the connect.
    LogCapture log;
    LoginManager::Instance()->Connect();
    game.Run("wait 0.5 \n game-services sign-in \n wait 3");
    // The message is built only when the check fails, so front() is not reached on an empty list.
    EXPECT_TRUE(log.errors.empty()) << log.errors.front();
    EXPECT_TRUE(DownloadImage::IsValidTex2D(KorvaLBCanvas::Instance()->MyPhoto));
}

TEST_F(SocialLoginFlow, ALoginWhileOfflineIsAnnouncedOnlyWhenTheNetworkReturns) {
    LogInThroughTheConnectPopUp("Sam Tester");
    game.Run("network off");
    // The game notices the change in its own time, so the test runs on until the game's own view
    // has changed. Logging in sooner would test an ordinary online login.
    ASSERT_TRUE(RunUntil([] { return QelReachability::Instance()->IsOffline(); }, 120)) << "the game notices";
    FacebookManager::Instance()->Login();
    game.Run("wait 2");
    // Still the one login from the pop-up; the offline one is held back until the network returns.
    EXPECT_EQ(logins, 1);
    game.Run("network on");
    ASSERT_TRUE(RunUntil([] { return QelReachability::Instance()->IsReachable(); }, 120));
    game.Run("wait 1");
    EXPECT_EQ(logins, 2);
}

TEST_F(SocialLoginFlow, APostIsMadeOnlyWhenThePlayerConfirmsItOnTheNetworksSheet) {
    LogInThroughTheConnectPopUp("Sam Tester");
    std::vector<bool> answers;
    // Both shares report to this one callback, so the order of answers shows which share gave
    // which: false for the cancelled, true for the posted.
    const auto record = [&answers](bool shared) { answers.push_back(shared); };
    FbAppRequestManager::Instance()->ShareMe(record);
    game.Run("wait 0.5");
    const auto sheet = SocialLogin::Get().OpenSheet();
    ASSERT_TRUE(sheet);
    EXPECT_NE(sheet->post.find("Love Zorbel"), std::string::npos) << sheet->post;
    game.Run("social cancel \n wait 0.5");
    FbAppRequestManager::Instance()->ShareMe(record);
    game.Run("wait 0.5 \n social post \n wait 0.5");
    EXPECT_EQ(answers, (std::vector<bool>{false, true}));
    const auto sent = SocialLogin::Get().SentItems();
    // Two sheets were opened but one was confirmed, so exactly one item may have gone out.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent.front().kind, "post");
}

// The invite's reward is offered from level 23 to a player logged in with more than ten friends to invite, friends who
// already play not counted, and once paid not again for 48 hours.
TEST_F(SocialLoginFlow, AnInviteIsOfferedFromLevel23WithMoreThanTenFriendsToInviteAndOnceIn48Hours) {
    LogInThroughTheConnectPopUp("Sam Tester");
    const auto playing = SPFacebook::Instance()->friendsIds();
    ASSERT_FALSE(playing.empty());
    // No answer of the network fills the friends to invite; the test stands in for one.
    auto& invitable = const_cast<SPFacebook::UserMap&>(SPFacebook::Instance()->QelInvitableFriends());
    const auto rewarder = QelSocialRewarder::Instance();
    // The first row meets every condition and each other row misses one. In the last, ten others
    // and a playing friend make eleven entries, of which only ten count, so nothing is offered.
    const struct {
        int level, others;
        bool withAPlayingFriend, offered;
    } cases[] = {{23, 11, false, true}, {22, 11, false, false}, {23, 10, false, false}, {23, 10, true, false}};
    for (const auto [level, others, withAPlayingFriend, offered] : cases) {
        // The map belongs to the manager and outlives a row, so it is emptied before each.
        invitable.clear();
        for (int i = 0; i < others; ++i)
            invitable.emplace("invitable-" + std::to_string(i), FacebookUserInfo{});
        if (withAPlayingFriend)
            invitable.emplace(playing.front(), FacebookUserInfo{});
        SetHighestLevel(level);
        EXPECT_EQ(rewarder->IsAvailable(RewardAction::FB_INVITE), offered) << level << " " << invitable.size();
    }

    // The last row left level 23, invitable-0 to invitable-9 and the playing friend. This one
    // brings those that count to eleven, so the reward is on offer again.
    invitable.emplace("invitable-10", FacebookUserInfo{});
    const int coins = ItemManager::Gems;
    rewarder->Act(RewardAction::FB_INVITE, SocialReward{RewardType::GOLD, 3});
    game.Run("wait 2");
    EXPECT_EQ(ItemManager::Gems, coins + 3);
    // The steps add up: 2879 minutes is just short of 48 hours, and one more makes 2880, which is
    // 48 times 60.
    for (const auto [span, offered] : {std::pair{"2879m", false}, std::pair{"1m", true}}) {
        game.Run(std::string("clock +") + span + "\n wait 0.5");
        EXPECT_EQ(rewarder->IsAvailable(RewardAction::FB_INVITE), offered) << "after " << span << " more";
    }
}

// Fifty sent and fifty reached count, given a request id; 49 reached or an empty id do not. Two
// absent lists equal each other, yet must not pass for a complete invite.
TEST(FbInvites, CountOnlyWhenEveryIdSentWasReached) {
    const std::vector<std::string> fifty(50, "id"), fortyNine(49, "id");
    EXPECT_TRUE(FbAppRequestManager::IsCompleteInvite(fifty, fifty, "req"));
    EXPECT_FALSE(FbAppRequestManager::IsCompleteInvite(fifty, fortyNine, "req"));
    EXPECT_FALSE(FbAppRequestManager::IsCompleteInvite(fifty, fifty, ""));
    EXPECT_FALSE(FbAppRequestManager::IsCompleteInvite(std::nullopt, std::nullopt, "req"));
}

} // namespace
} // namespace zorbel::test
