/*
 * Runs the game's sign-in, achievements, scores and service screens against the GameServices
 * platform layer. Most tests sign in through the SignIn helper, act through one of the managers,
 * run a few frames so that the answer can arrive, and then read the result back from the service.
 * The managers, the stored preferences and the device's locale are shared state, so the order of
 * steps within a test matters. The last tests set the locale, open a sheet made from its template
 * and read the words and places of its labels.
 */
#include "platform/services/GameServices.h"
#include "accounts/gameservices/GameServiceManager.h"
#include "accounts/gameservices/LoginManager.h"
#include "accounts/gameservices/QelGameServiceManager.h"
#include "accounts/gameservices/QelGameServicesIdWrapper.h"
#include "accounts/gameservices/ScoreManager.h"
#include "foundation/ui/text/QelText.h"
#include "platform/assets/Resources.h"
#include "platform/core/Clock.h"
#include "platform/device/Device.h"
#include "platform/scene/RectTransform.h"
#include "platform/storage/Prefs.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiEvents.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

#include <set>

namespace zorbel::test {
namespace {

using Ids = GameServiceManager::AchievementIds;

/// Starts a sign-in from a button and answers the service's own screen.
void SignIn(bool accept) {
    LoginManager::Instance()->Connect();
    // The answer can be given only once the service's screen is open. A failed ASSERT leaves this
    // helper alone; the calling test goes on.
    ASSERT_TRUE(RunUntil([] { return GameServices::Get().OpenSheet().has_value(); }, 2));
    GameServices::Get().AnswerSignIn(accept);
    RunFrames(4);
}

bool IsUnlocked(const std::string& id) {
    // The service knows achievements by its platform ids, so the game's id is translated before
    // the search.
    const std::string platformId = QelGameServicesIdWrapper::GetAchievementId(id);
    for (const GameServices::Achievement& achievement : GameServices::Get().Achievements())
        if (achievement.id == platformId)
            return achievement.state == GameServices::AchievementState::UNLOCKED;
    // An id that the service lacks fails the test by itself. Without this, the false returned
    // below would let an EXPECT_FALSE pass for the wrong reason.
    ADD_FAILURE() << id << " is not in the service";
    return false;
}

} // namespace

TEST(LoginManager, CountsDeclinesAndForgetsThemAtASignIn) {
    SignIn(false);
    EXPECT_EQ(Prefs::GetInt(LoginManager::DISCONNECT_PP_KEY), 1);
    SignIn(false);
    EXPECT_EQ(Prefs::GetInt(LoginManager::DISCONNECT_PP_KEY), 2);
    // Two declines in a row are enough to stop the automatic sign-in.
    EXPECT_FALSE(LoginManager::Instance()->CanAutoConnect());

    SignIn(true);
    EXPECT_TRUE(LoginManager::IsConnected());
    EXPECT_FALSE(LoginManager::Instance()->IsSilentLogin());
    EXPECT_TRUE(LoginManager::Instance()->IsValidGoogleLogin());
    // A sign-in stores -1 rather than 0, and automatic sign-in is allowed again.
    EXPECT_EQ(Prefs::GetInt(LoginManager::DISCONNECT_PP_KEY), -1);
    EXPECT_TRUE(LoginManager::Instance()->CanAutoConnect());

    // A failed connection offline counts like a decline. The count goes from -1 straight to 1, not
    // to 0, so -1 stands for no declines at all.
    GameServices::Get().SetOffline(true);
    LoginManager::Instance()->Connect();
    RunFrames(4);
    EXPECT_EQ(Prefs::GetInt(LoginManager::DISCONNECT_PP_KEY), 1);
}

TEST(LoginManager, CountsThePlayerAwayAfterMoreThanFiveDays) {
    // Asked before the test has set any time of last activity, the answer is that the player is
    // not away.
    EXPECT_FALSE(LoginManager::IsDeadUser());
    // The limit itself does not count: exactly five days is still present, and one minute more is
    // away.
    const std::pair<TimeSpan, bool> cases[] = {{TimeSpan::FromDays(5) + TimeSpan::FromMinutes(1), true},
                                               {TimeSpan::FromDays(5), false}};
    for (const auto& [away, dead] : cases) {
        LoginManager::SetLastPlayerActivityTime(Clock::UtcNow() - away);
        EXPECT_EQ(LoginManager::IsDeadUser(), dead) << away.TotalMinutes();
    }
    // 47 hours are one day and 23 hours; only whole days are counted, which gives 1.
    LoginManager::SetLastPlayerActivityTime(Clock::UtcNow() - TimeSpan::FromHours(47));
    EXPECT_EQ(LoginManager::GetInactiveDays(), 1);
}

TEST(GameServiceManager, ReportsOneRegionAndOneCoinAchievementAtATime) {
    // Before a sign-in nothing is reported, even though level 80 is enough for two regions.
    EXPECT_FALSE(GameServiceManager::Instance()->ReportAllLevelAchievements(80));
    SignIn(true);
    // The sign-in must have loaded the list, since an unlock made while it is empty does not go
    // through.
    ASSERT_FALSE(QelGameServiceManager::Instance()->achievementList.empty());
    GameServiceManager& manager = *GameServiceManager::Instance();
    // Level 80 has earned both regions, but each call reports the next one only: HIGHSCHOOL first,
    // CABLECARLAND on the second call, and false on the third, when none is left. The frames
    // between the calls let one unlock arrive before the next is looked for.
    EXPECT_TRUE(manager.ReportAllLevelAchievements(80));
    RunFrames(3);
    EXPECT_TRUE(IsUnlocked(Ids::HIGHSCHOOL));
    EXPECT_FALSE(IsUnlocked(Ids::CABLECARLAND));
    // The manager's own record must show the achievement as complete too, not just the service's.
    EXPECT_EQ(QelGameServiceManager::Instance()->GetAchievementProgress(Ids::HIGHSCHOOL), 100);
    EXPECT_TRUE(manager.ReportAllLevelAchievements(80));
    RunFrames(3);
    EXPECT_TRUE(IsUnlocked(Ids::CABLECARLAND));
    EXPECT_FALSE(manager.ReportAllLevelAchievements(80));

    // 199 coins are too few for the first coin achievement. 600 are enough for both RICH and
    // RICHER, which again takes two calls with the same amount.
    EXPECT_FALSE(manager.ReportRich(199));
    EXPECT_TRUE(manager.ReportRich(600));
    RunFrames(3);
    EXPECT_TRUE(IsUnlocked(Ids::RICH));
    EXPECT_FALSE(IsUnlocked(Ids::RICHER));
    EXPECT_TRUE(manager.ReportRich(600));
    RunFrames(3);
    EXPECT_TRUE(IsUnlocked(Ids::RICHER));
}

TEST(QelGameServiceManager, AnUnlockBeforeTheListHasLoadedLoadsItInstead) {
    SignIn(true);
    QelGameServiceManager& services = *QelGameServiceManager::Instance();
    // Emptying the list puts the manager back to the state before its achievements have loaded.
    services.achievementList.clear();
    services.UnlockAchievement(Ids::DUCKHUNT);
    RunFrames(3);
    // The first unlock is not kept for later. It only brings the list back, so the caller has to
    // ask again once the list is there.
    EXPECT_FALSE(IsUnlocked(Ids::DUCKHUNT));
    ASSERT_FALSE(services.achievementList.empty());
    services.UnlockAchievement(Ids::DUCKHUNT);
    RunFrames(3);
    EXPECT_TRUE(IsUnlocked(Ids::DUCKHUNT));
}

TEST(ScoreManager, PostsOnlyAHigherLevelAndNoTestersLevel) {
    SignIn(true);
    ScoreManager& scores = *ScoreManager::Instance();
    // Reads the player's score from the service's own board, so that it can be told apart from the
    // score the game keeps in HighScore.
    const auto posted = [] {
        const std::string id = QelGameServicesIdWrapper::GetLeaderboardId(GameServiceManager::SCORE_LEADERBOARD_ID);
        for (const GameServices::Leaderboard& board : GameServices::Get().Leaderboards())
            if (board.id == id && board.playerScore)
                return board.playerScore->value;
        // Stands for a board without a score. The type is spelled out because every return of a
        // lambda with a deduced type must agree.
        return std::int64_t{0};
    };
    scores.SubmitScore(60);
    RunFrames(3);
    // A lower level after 60 must change neither the kept score nor the posted one.
    scores.SubmitScore(50);
    RunFrames(3);
    EXPECT_EQ(scores.HighScore, 60);
    EXPECT_EQ(posted(), 60);
    // 49899 is the highest level here that reaches the board. From 49900 the score is still kept
    // in HighScore and in the preferences, but the board stays at 49899.
    scores.SubmitScore(49899);
    RunFrames(3);
    EXPECT_EQ(posted(), 49899);
    scores.SubmitScore(49900);
    RunFrames(3);
    EXPECT_EQ(scores.HighScore, 49900);
    EXPECT_EQ(Prefs::GetLong(ScoreManager::HIGH_SCORE_PP), 49900);
    EXPECT_EQ(posted(), 49899);
}

TEST(QelGameServicesIdWrapper, KnowsEveryIdThatTheGameReports) {
    // Every id listed here must translate to one that the service has. There are 28 of them, the
    // same number that the achievement titles in the sheet test count, so a new achievement in the
    // service changes those titles as well.
    const char* ids[] = {Ids::HIGHSCHOOL,
                         Ids::CABLECARLAND,
                         Ids::CAVES,
                         Ids::ICESTATUES,
                         Ids::ICEBERGSLAND,
                         Ids::LODGE,
                         Ids::WINTERSPORTS,
                         Ids::IGLOOLAND,
                         Ids::ICECREAMLAND,
                         Ids::RICH,
                         Ids::RICHER,
                         Ids::RICHEST,
                         Ids::DUCKHUNT,
                         Ids::ROADTOGLORY,
                         Ids::SILVERLINE,
                         Ids::BRONZECROWN,
                         Ids::GLOBALCHAMP,
                         Ids::SHININGKNIGHT,
                         Ids::CROWNJEWEL,
                         Ids::HIGHROLLER,
                         Ids::RICHERTHANTHERICHEST,
                         Ids::KEYMASTER,
                         Ids::KEYCOLLECTOR,
                         Ids::KEYSIGNATURE,
                         Ids::TIMETRAVLLER,
                         Ids::TIMETRACKER,
                         Ids::JUSTINTIME,
                         Ids::ACHIEVEMENT_FB_ID};
    std::set<std::string> known;
    for (const GameServices::Achievement& achievement : GameServices::Get().Achievements())
        known.insert(achievement.id);
    for (const char* id : ids)
        EXPECT_TRUE(known.contains(QelGameServicesIdWrapper::GetAchievementId(id))) << id;
    // For the leaderboards the test asks only that the id has a translation, not that the service
    // has such a board.
    for (const char* id :
         {GameServiceManager::SCORE_LEADERBOARD_ID, GameServiceManager::NEVERLAND_SCORE_LEADERBOARD_ID,
          GameServiceManager::NEVERLAND_TIME_LEADERBOARD_ID, GameServiceManager::NEVERLAND_KEY_LEADERBOARD_ID})
        EXPECT_FALSE(QelGameServicesIdWrapper::GetLeaderboardId(id).empty()) << id;
    // An unknown name gives an empty string rather than an error.
    EXPECT_EQ(QelGameServicesIdWrapper::GetAchievementId("Unknown"), "");
}

TEST(GameServiceClientAndroid, LoadsThePlayersPictureOnceAndThenAnswersAtOnce) {
    Texture first;
    // Without a sign-in there is no picture: after the frames have run, the variable is still
    // empty.
    QelGameServiceManager::Instance()->GetAvatar([&](const Texture& picture) { first = picture; });
    RunFrames(3);
    EXPECT_FALSE(first);
    SignIn(true);
    // The first load takes time, so the test waits for it. It goes through LoginManager, while the
    // second request asks QelGameServiceManager, and both must give the same picture.
    LoginManager::Instance()->LoadNativeUserPhoto([&](const Texture& picture) { first = picture; });
    ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(first); }, 2));
    EXPECT_GT(first.Width(), 15);
    Texture second;
    QelGameServiceManager::Instance()->GetAvatar([&](const Texture& picture) { second = picture; });
    // No frames are run between the request and this check, so the callback must have been called
    // before GetAvatar returned.
    EXPECT_EQ(second, first);
}

/// The service's own screens speak the device's language, as a phone's do whatever language the game is in: their
/// fixed words, those they set and what the game's operator gave the service. Arabic reads and lines up from the
/// right; where the operator left its achievements untranslated they stay in English, and a language that the service
/// has no words for keeps the English throughout.
TEST(GameServicesSheet, SpeaksTheDevicesLanguage) {
    // Each row stands for a different case: Russian has everything translated, Arabic adds the
    // right-hand layout, Dutch has the fixed words but an English achievement name, and Chinese
    // falls back to English in all three texts. The zero in the titles relies on no achievement
    // being unlocked yet.
    const struct {
        const char *locale, *title, *achievement, *done;
        bool fromTheRight;
    } cases[] = {{"ru_RU", "Достижения: открыто 0 из 28", "Выпускник школы", "Готово", false},
                 {"ar_SA", "الإنجازات: 0 من 28 مفتوحة", "خريج المدرسة", "تم", true},
                 {"nl_NL", "Prestaties: 0 van 28 ontgrendeld", "Schoolyard Graduate", "Klaar", false},
                 {"zh_CN", "Achievements: 0 of 28 unlocked", "Schoolyard Graduate", "Done", false}};
    SignIn(true);
    for (const auto& [locale, title, achievement, done, fromTheRight] : cases) {
        // The locale is set before the sheet is made, and each language gets a sheet of its own.
        Device::SetLocale(locale);
        const auto sheet = Instantiate(Resources::LoadTemplate("GameServices/GameServicesSheet"));
        GameServices::Get().ShowAchievements({});
        RunFrames(2);
        const auto list = sheet->FindBelow("Sheet/List");
        // The texts below are read through this object, so the test cannot go on without it.
        ASSERT_TRUE(list && list->IsActive()) << locale;
        const auto words = [](const SceneObject& label) { return label.GetComponent<QelText>()->Get(); };
        EXPECT_EQ(words(*list->Find("Title")), title) << locale;
        EXPECT_EQ(words(*list->FindBelow("Done/Label")), done) << locale;
        // The first row is enough, as the expected names in the table are those of the first
        // achievement in the list.
        const auto name = list->FindBelow("Content")->Child(0)->Find("Name");
        EXPECT_EQ(words(*name), achievement) << locale;
        EXPECT_EQ(name->GetComponent<Label>()->align, fromTheRight ? Alignment::Right : Alignment::Left) << locale;
        // Alignment only moves the text inside its box. The anchor shows that the box itself has
        // moved to the other end of the row: 1 is the right edge and 0 the left.
        EXPECT_EQ(name->Rect()->AnchorMin().x, fromTheRight ? 1 : 0) << locale << ": the name starts the row";
        GameServices::Get().CloseSheet();
        RunFrames(2);
        // Destroyed at once, so the next language does not start with the old sheet still in the
        // scene.
        DestroyNow(sheet);
    }
    // The locale outlasts the loop, so it is set to en_US again for the tests that follow.
    Device::SetLocale("en_US");
}

// A leaderboard's row has the player's picture at the start of its line and the name beside it: on the right, with the
// name to its left, where the service reads from the right.
TEST(GameServicesSheet, PutsThePlayersNameBesideTheirPicture) {
    SignIn(true);
    const std::string id = QelGameServicesIdWrapper::GetLeaderboardId(GameServiceManager::SCORE_LEADERBOARD_ID);
    for (const auto& [locale, fromTheRight] : {std::pair{"en_US", false}, std::pair{"ar_SA", true}}) {
        Device::SetLocale(locale);
        const auto sheet = Instantiate(Resources::LoadTemplate("GameServices/GameServicesSheet"));
        GameServices::Get().ShowLeaderboard(id, {});
        RunFrames(2);
        const auto row = sheet->FindBelow("Sheet/List")->FindBelow("Content")->Child(0);
        // With the picture hidden, the comparison of places below would say nothing about what the
        // player sees.
        ASSERT_TRUE(row->Find("Picture")->IsActive()) << locale;
        // The two are compared as rectangles on the screen, so it does not matter how each is
        // anchored in the row.
        const Rect picture = UiEvents::ScreenRect(*row->Find("Picture")),
                   name = UiEvents::ScreenRect(*row->Find("Name"));
        // The boxes may touch but not overlap. From the left, a picture that spans 10 to 50 allows
        // a name starting at 50 and not one at 49; from the right, the name must end where the
        // picture begins or before.
        EXPECT_TRUE(fromTheRight ? name.Max().x <= picture.Min().x : name.Min().x >= picture.Max().x)
            << locale << ": the name from " << name.Min().x << " to " << name.Max().x << ", the picture from "
            << picture.Min().x << " to " << picture.Max().x;
        GameServices::Get().CloseSheet();
        RunFrames(2);
        DestroyNow(sheet);
    }
    Device::SetLocale("en_US");
}

/// The store's purchase sheet and the social network's sheet speak the device's language in the same way.
TEST(ServiceSheets, SpeakTheDevicesLanguage) {
    // Each row picks one label in one of the two sheets, so a language is checked on a single text
    // and not on the whole sheet. The Chinese row expects the English word, since that language
    // has no translation here either.
    const struct {
        const char *locale, *sheet, *label, *words;
    } cases[] = {{"ru_RU", "Store/AppStoreSheet", "Buy/Label", "Купить"},
                 {"ar_SA", "Store/AppStoreSheet", "Free", "لا تُدفع أي أموال: هذا المتجر يتظاهر بالبيع فقط."},
                 {"ja_JP", "Social/LoginSheet", "Login/Title", "テスト用アカウントでログイン"},
                 {"pt_BR", "Social/LoginSheet", "Post/Post/Label", "Publicar"},
                 {"de_DE", "Store/AppStoreSheet", "Buy/Label", "Kaufen"},
                 {"fr_FR", "Store/AppStoreSheet", "Buy/Label", "Acheter"},
                 {"nl_NL", "Social/LoginSheet", "Post/Post/Label", "Plaatsen"},
                 {"zh_CN", "Social/LoginSheet", "Post/Post/Label", "Post"}};
    for (const auto& [locale, path, label, words] : cases) {
        Device::SetLocale(locale);
        const auto sheet = Instantiate(Resources::LoadTemplate(path));
        // Looked up by its path in the template, so renaming an object along that path fails at
        // the ASSERT, which names the sheet and the label.
        const auto shown = sheet->FindBelow(label);
        ASSERT_TRUE(shown) << path << " " << label;
        EXPECT_EQ(shown->GetComponent<QelText>()->Get(), words) << locale << " " << path;
        DestroyNow(sheet);
    }
    Device::SetLocale("en_US");
}

} // namespace zorbel::test
