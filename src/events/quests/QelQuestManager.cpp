/*
 * Draws, stores, counts and pays out the daily quest. Init loads the stored quest or draws one,
 * then starts a routine that replaces it if its day is over once network time is known. Level
 * events pass through Count into the quest in memory, and Save writes it out. ClaimReward marks
 * the quest and hands its gift to GiftManager.
 */
#include "events/quests/QelQuestManager.h"

#include "foundation/storage/QelJsonConvert.h"
#include "foundation/utility/QelRandom.h"
#include "gamedata/config/AppConfig.h"
#include "gamedata/inventory/ItemManager.h"
#include "gamedata/levels/GlobalData.h"
#include "gamedata/progress/LevelPlayerPrefs.h"
#include "gamedata/progress/UnlockManager.h"
#include "platform/core/Random.h"
#include "rewards/GiftManager.h"
#include "rewards/GiftUI.h"

#include <algorithm>

namespace zorbel {

COMPONENT(QelQuestManager);

namespace {

/// Quests are offered above this level.
constexpr int LAST_LOCKED_LEVEL = 14;
// Bounds the draw, since a round may add nothing.
constexpr int ROUNDS = 20;
constexpr std::size_t MAX_TASKS = 3;
// A repeated value acts as a weight: 300 fills two of the four places.
constexpr int BUBBLE_TARGETS[] = {200, 300, 300, 500};
constexpr int STAR_TARGETS[] = {15, 25, 40};
constexpr int COUNT_TARGETS[] = {1, 1, 2, 2, 3};
constexpr int TEST_TARGET = 25;
constexpr const char* STARS = "STARS";
constexpr EnemyTheme DRAGONS[] = {EnemyTheme::MiniBoss, EnemyTheme::Boss};
constexpr BoostType BOOSTS[] = {BoostType::Arrow, BoostType::Bomb, BoostType::Magic, BoostType::Fireball,
                                BoostType::Snake};

bool Chance(float percent) {
    return Random::Value() <= percent / 100;
}

QelQuestTask MakeBubbleTask() {
    return {QelQuestType::BUBBLE, QelRandom::pickRandom("1", "2", "3"), 0, QelRandom::pickRandom(BUBBLE_TARGETS)};
}

// Gives none once the highest unlocked level is the last one.
std::optional<QelQuestTask> MakeStarsTask() {
    if (LevelPlayerPrefs::GetMaxUnlockedLevel() == GlobalData::MAX_LEVEL)
        return std::nullopt;
    return QelQuestTask{QelQuestType::STARS, STARS, 0, QelRandom::pickRandom(STAR_TARGETS)};
}

/// One of the candidates that is unlocked, or none.
template <class T, std::size_t N>
std::optional<QelQuestTask> MakeCountTask(QelQuestType type, const T (&candidates)[N]) {
    // Filtering before the draw keeps locked kinds out of quests, and the empty case must leave
    // before a pick is made from nothing.
    std::vector<T> open;
    std::ranges::copy_if(candidates, std::back_inserter(open), [](T kind) { return UnlockManager::IsUnlocked(kind); });
    if (open.empty())
        return std::nullopt;
    // The enum's name is the identifier. KilledDragon and BoostUsed count under the same name, and
    // QelQuestTaskUI parses it back, so the spellings must agree.
    return QelQuestTask{type, EnumName(QelRandom::pickRandom(open)), 0, QelRandom::pickRandom(COUNT_TARGETS)};
}

void Add(QelQuest& quest, const std::optional<QelQuestTask>& task) {
    if (task)
        quest.AddTask(*task);
}

// Takes only the kind of gift from the general draw and sets the quantity here: gems from one of
// two lists, depending on whether this is the first quest gift, 3 for lives and 1 for anything
// else.
GiftReward DrawReward() {
    GiftReward reward = GiftManager::Instance()->GetRandomGift(false, true, true, false);
    switch (reward.type) {
    case GiftType::GEMS:
        reward.quantity = GiftUI::IsFirstGift(ReasonLabel::QuestGift)
                              ? QelRandom::pickRandom(AppConfig::FirstGoldGift::GoldGiftQuest)
                              : QelRandom::pickRandom(AppConfig::GoldGiftQuest);
        break;
    case GiftType::LIFE: reward.quantity = 3; break;
    default: reward.quantity = 1;
    }
    reward.reason = ReasonLabel::QuestGift;
    return reward;
}

} // namespace

// The reference points into activeQuest, which Init and RefreshQuest overwrite, so fetch it anew
// rather than keep it.
QelQuest& QelQuestManager::ActiveQuest() {
    if (!activeQuest)
        Init();
    return *activeQuest;
}

bool QelQuestManager::IsUnlocked() const {
    return UnlockManager::MaxLevelUnlocked() > LAST_LOCKED_LEVEL;
}

// Does not load or draw a quest, unlike ActiveQuest, so it can be polled each frame.
TimeSpan QelQuestManager::GetTimeRemaining() const {
    return activeQuest ? activeQuest->GetTimeRemaining() : TimeSpan::Zero();
}

// A stored quest is accepted here even if its day has passed; WaitForNetworkTime judges that
// later.
void QelQuestManager::Init() {
    QelSingleton::Init();
    activeQuest = QelJsonConvert::DeserializePlayerPrefs<std::optional<QelQuest>>(PP_KEY_ACTIVE_QUEST);
    if (!activeQuest)
        RefreshQuest();
    // RefreshPause runs Init again, so the earlier wait is stopped to keep two routines from both
    // replacing the quest.
    waiting.Stop();
    waiting = StartRoutine(WaitForNetworkTime());
}

void QelQuestManager::Save() {
    QelSingleton::Save();
    if (activeQuest)
        QelJsonConvert::SerializePlayerPrefs(PP_KEY_ACTIVE_QUEST, *activeQuest);
}

void QelQuestManager::RefreshPause() {
    QelSingleton::RefreshPause();
    Init();
}

Routine QelQuestManager::WaitForNetworkTime() {
    while (!ItemManager::Instance()->CanRewardQuest())
        co_await NextFrame();
    if (!ActiveQuest().IsActive())
        RefreshQuest();
}

void QelQuestManager::RefreshQuest() {
    // A quest is drawn at every start of a new day, so it must not move the numbers that a level's play draws.
    const Random::DrawingAside aside(Random::Stream("quests"));
    // The constructor has already set the start and end of today.
    QelQuest quest;
    if (IS_TEST) {
        quest.tasks.push_back({QelQuestType::BUBBLE, "1", 0, TEST_TARGET});
    } else {
        const std::size_t wanted = QelRandom::getRandomBool() ? 2 : 3;
        bool dragonDrawn = false;
        // The size is tested only between rounds, and one round can add up to four tasks. With 2
        // wanted and 1 held, a round may end at 5, which the trim below cuts to the first 3.
        for (int round = 0; round < ROUNDS && quest.tasks.size() < wanted; ++round) {
            if (Chance(50))
                quest.AddTask(MakeBubbleTask());
            if (Chance(20))
                Add(quest, MakeStarsTask());
            if (!dragonDrawn && Chance(20)) {
                // Set before the result is known, so a quest gets one dragon attempt even when no
                // dragon is unlocked.
                dragonDrawn = true;
                Add(quest, MakeCountTask(QelQuestType::DRAGON, DRAGONS));
            }
            if (Chance(20))
                Add(quest, MakeCountTask(QelQuestType::BOOST, BOOSTS));
        }
    }
    quest.reward = DrawReward();
    // Every roll of every round can fail, and a quest without tasks would count as complete at
    // once.
    if (quest.tasks.empty())
        quest.AddTask(MakeBubbleTask());
    if (quest.tasks.size() > MAX_TASKS)
        quest.tasks.resize(MAX_TASKS);
    activeQuest = std::move(quest);
    Save();
}

// A second call does nothing once the quest is marked. Completion is not tested here; QelQuestUI
// enables its button only for a completed quest.
void QelQuestManager::ClaimReward() {
    QelQuest& quest = ActiveQuest();
    if (quest.IsAwarded)
        return;
    quest.IsAwarded = true;
    // Stored before the hand-over: the gift path keeps a gift in flight, and a restart must not offer it again.
    Save();
    GiftManager::Instance()->GiveGift(quest.reward);
}

// Events below the unlock level are dropped. The count changes memory only and is not stored here.
void QelQuestManager::Count(QelQuestType type, const std::string& identifier, int count) {
    if (IsUnlocked())
        ActiveQuest().UpdateTask(type, identifier, count);
}

void QelQuestManager::BallBursed(int bubbleId) {
    Count(QelQuestType::BUBBLE, std::to_string(bubbleId), 1);
}

void QelQuestManager::LevelWon(int stars) {
    // A win counts for at least one star and at most three: 0 becomes 1, and 5 becomes 3.
    Count(QelQuestType::STARS, STARS, std::clamp(stars, 1, 3));
}

void QelQuestManager::KilledDragon(EnemyTheme dragon) {
    Count(QelQuestType::DRAGON, EnumName(dragon), 1);
}

void QelQuestManager::BoostUsed(BoostType boost) {
    Count(QelQuestType::BOOST, EnumName(boost), 1);
}

} // namespace zorbel
