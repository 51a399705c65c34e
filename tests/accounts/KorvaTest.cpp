/*
 * Drives login and cloud sync through frames run by the harness, then looks at what they leave in
 * the dataset and on the device. A test logs in first, since the dataset client is built from that
 * identity's credentials; it then writes a level to the cloud or completes one on the device.
 * Answers arrive over later frames, so the tests wait for a condition with a time limit or run a
 * few frames before they look. Load events are counted by one listener for the whole process, so a
 * test compares counts with a baseline instead of expecting a fixed number.
 */
#include "accounts/backend/Korva.h"
#include "accounts/backend/KorvaLogin.h"
#include "accounts/backend/KorvaSync.h"
#include "gamedata/levels/GlobalData.h"
#include "gamedata/progress/LevelPlayerPrefs.h"
#include "gamedata/progress/UnlockManager.h"
#include "platform/scene/Time.h"
#include "platform/services/DatasetSync.h"
#include "platform/storage/Prefs.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

#include <utility>

namespace zorbel::test {
namespace {

/// An anonymous backend identity, as the home screen's Play makes one.
std::string LogInAnonymously() {
    // An identity may already be held, so the wait is for a changed id; waiting for a non-empty
    // one could end at once with the old identity.
    const std::string before = KorvaLogin::Instance()->IdentityId();
    KorvaLogin::LoginProvider(MyLoginProvider::ANONYMOUS);
    EXPECT_TRUE(RunUntil([&] { return KorvaLogin::Instance()->IdentityId() != before; }, 5));
    RunFrames(3);
    return KorvaLogin::Instance()->IdentityId();
}

/// The identity's cloud copy, as another device would have left it.
void PutInTheCloud(const std::string& level) {
    const auto dataset =
        DatasetSync::Client(KorvaLogin::Instance()->IdentityCredentials()).OpenOrCreateDataset(KorvaSync::DATASET_NAME);
    dataset->Put(KorvaSync::MAX_LEVEL_KEY, level);
    bool synced = false;
    // The handler is added before Synchronize, so a success reported straight away isn't missed.
    dataset->OnSyncSuccess.Add(nullptr, [&](DatasetSync::Dataset*, const std::vector<std::string>&) { synced = true; });
    dataset->Synchronize();
    EXPECT_TRUE(RunUntil([&] { return synced; }, 2));
}

int LoadedEvents() {
    static int count = 0;
    // The static initializer registers the listener once, on the first call; the comma expression
    // only supplies a value to initialize with. Events before that first call aren't counted, so
    // callers must take their baseline before starting a sync.
    static const bool listening = (Korva::OnDataLoaded.Add(+[] { ++count; }), true);
    (void)listening;
    return count;
}

} // namespace

TEST(KorvaLogin, RetriesLaterAndLaterAndKeepsTheLongestDelay) {
    LogInAnonymously();
    // The service starts failing only after a first login has succeeded, so an identity is already
    // held while the retries run.
    IdentityPool::Get().SetCondition(ServiceCondition::Failing);
    LogCapture log;
    KorvaLogin::LoginProvider(MyLoginProvider::ANONYMOUS);
    std::vector<double> failures;
    // The waits add up to 2 + 4 + 8 + 16 + 30 = 60 seconds, so 64 seconds have room for the sixth
    // failure but not for a seventh, 30 seconds later. Errors logged within one quarter-second
    // step count as one failure.
    for (double elapsed = 0; elapsed < 64; elapsed += 0.25) {
        const std::size_t before = log.errors.size();
        RunSeconds(0.25);
        if (log.errors.size() > before)
            failures.push_back(elapsed);
    }
    ASSERT_EQ(failures.size(), 6u);
    // Doubling would make the fifth wait 32 seconds; it is held at 30. Failures are timed in steps
    // of 0.25, and the tolerance of 0.3 covers one such step.
    const double waits[] = {2, 4, 8, 16, 30};
    for (std::size_t each = 0; each < std::size(waits); ++each)
        EXPECT_NEAR(failures[each + 1] - failures[each], waits[each], 0.3) << "retry " << each + 1;

    IdentityPool::Get().SetCondition(ServiceCondition::Working);
    // One second more than the longest wait, so a retry meets the working service. The delay stays
    // at its maximum even after that.
    RunSeconds(31);
    EXPECT_EQ(KorvaLogin::Instance()->IdentityRetryDelay(), KorvaLogin::MAX_RETRY_DELAY);
    // The record keeps the identity and the providers, never the keys.
    const std::string stored = Prefs::GetString(KorvaLogin::PP_KEY_CACHED_CREDENTIALS);
    EXPECT_NE(stored.find(KorvaLogin::Instance()->IdentityId()), std::string::npos);
    EXPECT_EQ(stored.find("AccessKeyId"), std::string::npos);
    EXPECT_EQ(stored.find("SessionToken"), std::string::npos);
}

TEST(KorvaSync, ACloudLevelAboveTheDeviceUnlocksItWithThreeStarsUpToIt) {
    LogInAnonymously();
    // A score set beforehand on a level within the cloud's range shows below that filling in the
    // stars leaves existing scores alone.
    LevelPlayerPrefs::SetScore(3, 10);
    const int events = LoadedEvents();
    PutInTheCloud("120");
    // The answer comes before the level table is read, as it can at start-up: the stars follow once it is.
    ASSERT_FALSE(GlobalData::DataLoaded());
    KorvaSync::Instance()->Sync();
    ASSERT_TRUE(RunUntil([&] { return LoadedEvents() > events; }, 2));
    EXPECT_EQ(UnlockManager::MaxLevelUnlocked(), 120);
    // The unlock takes effect at once, but a score for three stars needs the level table, so level
    // 1 still has none.
    EXPECT_EQ(LevelPlayerPrefs::GetScore(1), 0);
    LogCapture log;
    GlobalData::LoadLevelData();
    ASSERT_TRUE(RunUntil([] { return GlobalData::DataLoaded(); }, 5));
    RunFrames(2);
    for (int level : {1, 60, 120})
        EXPECT_EQ(LevelPlayerPrefs::GetStar(level), 3) << level;
    // Each filled level gets exactly the score at which its third star starts. Level 3 keeps its
    // 10, and level 121, one past the cloud's 120, gets nothing.
    for (int level : {1, 60, 120})
        EXPECT_EQ(LevelPlayerPrefs::GetScore(level), LevelPlayerPrefs::GetScoreForStar(level, 3)) << level;
    EXPECT_EQ(LevelPlayerPrefs::GetScore(3), 10);
    EXPECT_EQ(LevelPlayerPrefs::GetScore(121), 0);

    // A lower cloud value changes nothing, and the data still counts as loaded.
    PutInTheCloud("50");
    KorvaSync::Instance()->Sync();
    // The first sync already raised the count above the baseline, so only a count at least two
    // above it shows that the second one finished.
    ASSERT_TRUE(RunUntil([&] { return LoadedEvents() > events + 1; }, 2));
    EXPECT_EQ(UnlockManager::MaxLevelUnlocked(), 120);
}

TEST(KorvaSync, ReadsOnlyAWholeNumberAsTheLevel) {
    LogInAnonymously();
    const auto dataset =
        DatasetSync::Client(KorvaLogin::Instance()->IdentityCredentials()).OpenOrCreateDataset(KorvaSync::DATASET_NAME);
    // A null dataset and one without the key both read as 0, the same answer as for text that
    // isn't a level.
    EXPECT_EQ(KorvaSync::Read(nullptr), 0);
    EXPECT_EQ(KorvaSync::Read(dataset.get()), 0);
    // The whole text must be a number: "31x" isn't read as 31, nor "12.5" as 12. The last case
    // doesn't fit a 32-bit int and gives 0 rather than a wrapped or clamped value.
    const std::pair<const char*, int> cases[] = {{"120", 120}, {"", 0},     {"abc", 0},
                                                 {"31x", 0},   {"12.5", 0}, {"99999999999", 0}};
    for (const auto& [text, level] : cases) {
        dataset->Put(KorvaSync::MAX_LEVEL_KEY, text);
        EXPECT_EQ(KorvaSync::Read(dataset.get()), level) << '"' << text << '"';
    }
}

TEST(KorvaSync, AWinReachesTheNewIdentityAfterAnAccountSwitch) {
    const std::string first = LogInAnonymously();
    // The unlock is stored before LevelCompleted, which takes no level of its own. The value
    // reaches the cloud within three frames, without a call to Sync.
    LevelPlayerPrefs::SetUnlock(12);
    KorvaSync::LevelCompleted();
    RunFrames(3);
    EXPECT_EQ(DatasetSync::Get().CloudValue(first, KorvaSync::DATASET_NAME, KorvaSync::MAX_LEVEL_KEY), "12");

    KorvaLogin::Instance()->LogoutAll();
    const std::string second = LogInAnonymously();
    // With equal ids the last check would look at the first identity's dataset and prove nothing
    // about the switch.
    ASSERT_NE(second, first);
    LevelPlayerPrefs::SetUnlock(13);
    KorvaSync::LevelCompleted();
    RunFrames(3);
    EXPECT_EQ(DatasetSync::Get().CloudValue(second, KorvaSync::DATASET_NAME, KorvaSync::MAX_LEVEL_KEY), "13");
}

} // namespace zorbel::test
