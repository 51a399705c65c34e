#include "gamedata/progress/LevelPlayerPrefs.h"

#include "foundation/Constants.h"
#include "foundation/QelLog.h"
#include "foundation/storage/QelJsonConvert.h"
#include "gamedata/levels/GlobalData.h"
#include "gamedata/progress/MapLevels.h"
#include "gamedata/progress/UnlockManager.h"
#include "services/analytics/AdjustEventsManager.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <climits>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace zorbel {

COMPONENT(LevelPlayerPrefs);

namespace {

constexpr const char* MAX_UNLOCKED_LEVEL_KEY = "MaxUnlockedLevel";
constexpr const char* TOTAL_STARS_KEY = "TotalStars";
constexpr const char* TOTAL_FIRST_PINS_KEY = "TotalFirstPins";
constexpr const char* WELCOME_PACK_KEY = "WelcomePackOccrance";
constexpr int LEVEL_AFTER_MILESTONE = 11;

template <class T>
T ValueAt(const std::map<int, T>& map, int level) {
    const auto entry = map.find(level);
    return entry == map.end() ? T{} : entry->second;
}

/// The text that QelJsonConvert writes for a map of levels, made without building the whole map as values first, which
/// costs more than a frame at tens of thousands of levels. A record goes through the converter only when it differs
/// from the one before it, and a level number is written as the converter writes a key. None when a record cannot be
/// written; the converter has logged why.
template <class T>
std::optional<std::string> MapText(const std::map<int, T>& map) {
    std::string text = "{";
    std::optional<T> last;
    std::string lastText;
    std::array<char, 16> digits{};
    const auto decimal = [&](int number) {
        return std::string_view(digits.begin(), std::to_chars(digits.begin(), digits.end(), number).ptr);
    };
    if constexpr (std::is_same_v<T, int>)
        text.reserve(map.size() * digits.size());
    for (const auto& [level, record] : map) {
        if (text.size() > 1)
            text += ',';
        text.append("\"").append(decimal(level)).append("\":");
        // A score is written as the converter writes any whole number.
        if constexpr (std::is_same_v<T, int>) {
            text.append(decimal(record));
            continue;
        }
        if (last != record) {
            lastText = QelJsonConvert::Serialize(record);
            if (lastText.empty())
                return std::nullopt;
            // Room for as many more alike, so that the text is not moved again and again as it grows.
            if (!last)
                text.reserve(text.size() + map.size() * (lastText.size() + digits.size()));
            last = record;
        }
        text.append(lastText);
    }
    return text += '}';
}

/// What the store held of each map, by key, when it was last read or written here, at the revision that
/// `mirroredRevisions` keeps. A key missing here, as after an unreadable read, is stored at the next save.
template <class T>
std::map<std::string_view, std::vector<std::pair<int, T>>>& Held() {
    static std::map<std::string_view, std::vector<std::pair<int, T>>> held;
    return held;
}

template <class T>
void NoteHeld(std::string_view key, const std::map<int, T>& map) {
    Held<T>()[key].assign(map.begin(), map.end());
}

} // namespace

/// A key that is missing or unreadable leaves the map as it is. Unless told to read it anyway, a key that has not
/// changed since it was last read or written here is left alone: at tens of thousands of levels reading costs several
/// frames.
template <class Map>
void LevelPlayerPrefs::Reload(const char* key, Map& map, bool evenUnchanged) {
    const std::uint64_t revision = Prefs::Revision(key);
    const auto mirrored = mirroredRevisions.find(key);
    if (!evenUnchanged && mirrored != mirroredRevisions.end() && mirrored->second == revision)
        return;
    if (auto stored = QelJsonConvert::DeserializeObscuredPrefs<std::optional<Map>>(key)) {
        map = std::move(*stored);
        NoteHeld(key, map);
    } else {
        Held<typename Map::mapped_type>().erase(key);
    }
    mirroredRevisions.insert_or_assign(key, revision);
}

/// A map that the store already holds as it is is not written again: at tens of thousands of levels writing costs
/// several frames, and the map loads write every map whether a level was played or not. A map that cannot be written
/// leaves the stored one as it is.
template <class T>
void LevelPlayerPrefs::Store(const char* key, const std::map<int, T>& map) {
    const auto mirrored = mirroredRevisions.find(key);
    const auto held = Held<T>().find(key);
    if (mirrored != mirroredRevisions.end() && mirrored->second == Prefs::Revision(key) && held != Held<T>().end() &&
        std::ranges::equal(map, held->second, [](const auto& kept, const auto& stored) {
            return kept.first == stored.first && kept.second == stored.second;
        }))
        return;
    if (const auto text = MapText(map)) {
        Prefs::SetString(key, *text);
        ++MapsStored;
        mirroredRevisions.insert_or_assign(key, Prefs::Revision(key));
        NoteHeld(key, map);
    }
}

int LevelPlayerPrefs::GetScore(int level) {
    return ValueAt(LevelScoreMap, level);
}

void LevelPlayerPrefs::SetScore(int level, int score) {
    if (score < GetScore(level))
        return;
    LevelScoreMap[level] = score;
    TotalStarsUpdatePending = true;
}

void LevelPlayerPrefs::DeleteScore(int level) {
    LevelScoreMap.erase(level);
    TotalStarsUpdatePending = true;
}

std::string LevelPlayerPrefs::GetScoreKey(int level) {
    return "ScoreLevel-" + std::to_string(level);
}

int LevelPlayerPrefs::GetStar(int level) {
    return GetStar(level, GetScore(level));
}

int LevelPlayerPrefs::GetStar(int level, int score) {
    if (level > UnlockManager::MaxLevelUnlocked())
        return 0;
    const auto* row = GlobalData::GetLevelConfig(level);
    if (!row) {
        QelLog::Error("Invalid GetStar for: {} : {}", level, GlobalData::Level);
        return 0;
    }
    if (score >= row->StarThreeScore)
        return 3;
    if (score >= row->StarTwoScore)
        return 2;
    return score >= row->StarOneScore ? 1 : 0;
}

int LevelPlayerPrefs::GetScoreForStar(int level, int star) {
    const auto* row = GlobalData::GetLevelConfig(level);
    if (!row)
        return 0;
    if (star >= 3)
        return row->StarThreeScore;
    return star == 2 ? row->StarTwoScore : row->StarOneScore;
}

int LevelPlayerPrefs::GetTotalStars() {
    if (HasInstance())
        Instance()->StartRoutine(Instance()->UpdateTotalStars());
    return static_cast<int>(Prefs::GetLongWithin(TOTAL_STARS_KEY, 0, INT_MAX));
}

void LevelPlayerPrefs::SetTotalStars(int total) {
    Prefs::SetInt(TOTAL_STARS_KEY, total);
    TotalStarsUpdate.Raise();
}

void LevelPlayerPrefs::ResetStars() {
    Prefs::DeleteKey(TOTAL_STARS_KEY);
}

int LevelPlayerPrefs::GetMaxUnlockedLevel() {
    return Prefs::GetInt(MAX_UNLOCKED_LEVEL_KEY, 1);
}

void LevelPlayerPrefs::SetMaxUnlockedLevel(int level) {
    // Winning the last level unlocks one more, which marks the map as finished.
    if (level <= GlobalData::MAX_LEVEL + 1)
        Prefs::SetInt(MAX_UNLOCKED_LEVEL_KEY, level);
    if (GetMaxUnlockedLevel() == LEVEL_AFTER_MILESTONE)
        AdjustEventsManager::CallCustomEvent(AdjustEventsManager::adjustEventReachLv10(), "level_10_reached",
                                             AdjustEventsManager::message("compleates level 10"));
    Prefs::Flush();
}

bool LevelPlayerPrefs::GetUnlock(int level) {
    return level <= GetMaxUnlockedLevel();
}

bool LevelPlayerPrefs::SetUnlock(int level) {
    if (GetUnlock(level))
        return false;
    SetMaxUnlockedLevel(level);
    return true;
}

void LevelPlayerPrefs::DeleteUnlock(int level) {
    if (level > 1 && GetUnlock(level))
        Prefs::SetInt(MAX_UNLOCKED_LEVEL_KEY, level - 1);
}

int LevelPlayerPrefs::HighestLevelKnown() {
    const auto isLevel = [](const Value& level) {
        return level.IsInt() && level.AsInt() >= 1 && level.AsInt() <= GlobalData::MAX_LEVEL + 1;
    };
    int level = 1;
    for (const Value& unlocked : {Prefs::Get(MAX_UNLOCKED_LEVEL_KEY), Prefs::Copied(MAX_UNLOCKED_LEVEL_KEY)})
        if (isLevel(unlocked))
            level = std::max(level, static_cast<int>(unlocked.AsInt()));
    for (const auto& [won, score] : LevelScoreMap)
        if (score > 0 && won <= GlobalData::MAX_LEVEL)
            level = std::max(level, won);
    for (const auto& [played, record] : FirstPinMapData)
        if (record.isLevelPlayedBefore && played <= GlobalData::MAX_LEVEL)
            level = std::max(level, played);
    return level;
}

void LevelPlayerPrefs::SetFirstPinStatus(int level, bool firstPin) {
    FirstPinMap& record = FirstPinMapData.try_emplace(level, FirstPinMap{.isLevelPlayedBefore = true}).first->second;
    record.isFirstPin |= firstPin;
    TotalFirstPinsUpdatePending = true;
}

void LevelPlayerPrefs::CheckAndSetFirstPinData() {
    FirstPinMapData[GlobalData::Level].isLevelPlayedBefore = true;
}

bool LevelPlayerPrefs::GetFirstPinStatus(int level) {
    return ValueAt(FirstPinMapData, level).isFirstPin;
}

bool LevelPlayerPrefs::IsLevelPreviouslyPlayed(bool isOnMap) {
    const int level = isOnMap ? MapLevels::queued : GlobalData::Level;
    if (FirstPinMapData.contains(level))
        QelLog::Info("Contains Key{}", level);
    return ValueAt(FirstPinMapData, level).isLevelPlayedBefore;
}

bool LevelPlayerPrefs::GetStreakforLastLevels(int /*count*/, int /*currentLevel*/) {
    return !FirstPinMapData.empty();
}

int LevelPlayerPrefs::GetTotalFirstPins() {
    if (HasInstance())
        Instance()->StartRoutine(Instance()->UpdateTotalFirstPins());
    return static_cast<int>(Prefs::GetLongWithin(TOTAL_FIRST_PINS_KEY, 0, INT_MAX));
}

void LevelPlayerPrefs::SetTotalFirstPins(int total) {
    Prefs::SetInt(TOTAL_FIRST_PINS_KEY, total);
}

bool LevelPlayerPrefs::GetLevelRatedStatus(int level) {
    return ValueAt(levelRatedData, level);
}
void LevelPlayerPrefs::SetRatedLevelStatus(int level, bool rated) {
    levelRatedData.try_emplace(level, rated);
}

bool LevelPlayerPrefs::GetBubbleChestStatus(int level) {
    Reload(PP_BUBBLE_CHEST_DETAIL, bubbleChestDetail, false);
    return ValueAt(bubbleChestDetail, level);
}

void LevelPlayerPrefs::SetBubbleChestStatus(int level, bool collected) {
    bubbleChestDetail.try_emplace(level, collected);
    Store(PP_BUBBLE_CHEST_DETAIL, bubbleChestDetail);
}

void LevelPlayerPrefs::WelcomePackFirstOccurance(bool offered) {
    Prefs::SetBool(WELCOME_PACK_KEY, offered);
}
bool LevelPlayerPrefs::IsWelComePackCame() {
    return Prefs::GetBool(WELCOME_PACK_KEY);
}

void LevelPlayerPrefs::Init() {
    ReloadAll(true);
    RepairMaxUnlockedLevel();
    // The stored totals may predate the stored scores: a run can end after a win and before anything showed them.
    TotalStarsUpdatePending = true;
    TotalFirstPinsUpdatePending = true;
    Scenes::loaded.AddOnce(this, &LevelPlayerPrefs::OnSceneLoaded);
    if (!Prefs::HasKey(PP_LEVEL_SCORE_MAP))
        StartRoutine(BackwardFill());
}

void LevelPlayerPrefs::RepairMaxUnlockedLevel() {
    const Value stored = Prefs::Get(MAX_UNLOCKED_LEVEL_KEY);
    if (stored.IsNull() || (stored.IsInt() && stored.AsInt() >= 1 && stored.AsInt() <= GlobalData::MAX_LEVEL + 1))
        return;
    const auto isLevel = [](std::int64_t level) { return level >= 1 && level <= GlobalData::MAX_LEVEL; };
    int level = 1;
    for (const auto& [won, score] : LevelScoreMap)
        if (score > 0 && isLevel(won))
            level = std::max(level, won + 1);
    for (const auto& [played, record] : FirstPinMapData)
        if (record.isLevelPlayedBefore && isLevel(played))
            level = std::max(level, played);
    // The highest win reported to the game services is a witness only where the last good copy holds it too: alone, a
    // damaged one would unlock any level.
    if (const std::int64_t reported = Prefs::GetLong(PP_REPORTED_LEVEL);
        isLevel(reported) && Prefs::Copied(PP_REPORTED_LEVEL) == Value(reported))
        level = std::max(level, static_cast<int>(reported) + 1);
    const char* reason = level > 1 ? "the level after the highest that was won or played"
                                   : "since no level won or played tells how far the player had come";
    if (const Value copied = Prefs::Copied(MAX_UNLOCKED_LEVEL_KEY);
        copied.IsInt() && copied.AsInt() > level && copied.AsInt() <= GlobalData::MAX_LEVEL + 1) {
        level = static_cast<int>(copied.AsInt());
        reason = "as the last good copy holds";
    }
    QelLog::Error("The highest unlocked level was damaged (it held \"{:.40}\"), so it is {} again, {}.",
                  stored.ToText(), level, reason);
    Prefs::SetInt(MAX_UNLOCKED_LEVEL_KEY, level);
}

void LevelPlayerPrefs::Save() {
    // The score map's key tells the next start that the old scores have all been moved.
    if (!StarsUpdateInProgress)
        Store(PP_LEVEL_SCORE_MAP, LevelScoreMap);
    Store(PP_PLAYED_LEVEL_MAP, FirstPinMapData);
    Store(PP_RATED_LEVEL_MAP, levelRatedData);
    Store(PP_BUBBLE_CHEST_DETAIL, bubbleChestDetail);
}

void LevelPlayerPrefs::RefreshPause() {
    // The pause stored every map, so only what has changed in the store since then is read again.
    ReloadAll(false);
}

void LevelPlayerPrefs::ReloadAll(bool evenUnchanged) {
    Reload(PP_LEVEL_SCORE_MAP, LevelScoreMap, evenUnchanged);
    Reload(PP_PLAYED_LEVEL_MAP, FirstPinMapData, evenUnchanged);
    Reload(PP_RATED_LEVEL_MAP, levelRatedData, evenUnchanged);
    Reload(PP_BUBBLE_CHEST_DETAIL, bubbleChestDetail, evenUnchanged);
}

void LevelPlayerPrefs::Reset() {
    // The maps no longer hold what is stored.
    mirroredRevisions.clear();
    LevelScoreMap.clear();
    FirstPinMapData.clear();
    levelRatedData.clear();
    bubbleChestDetail.clear();
    ResetStars();
}

void LevelPlayerPrefs::OnSceneLoaded(Ref<Scene> scene, LoadMode mode) {
    if (mode == LoadMode::Additive || scene->index != Constants::Levels::MAP)
        return;
    Save();
    Prefs::Flush();
}

Routine LevelPlayerPrefs::BackwardFill() {
    const auto moveScore = [](int level) { SetScore(level, Prefs::GetInt(GetScoreKey(level))); };
    StarsUpdateInProgress = true;
    for (int level = 1; level <= UnlockManager::MaxLevelUnlocked(); ++level) {
        moveScore(level);
        if (level % FRAME_MAX == 0)
            co_await NextFrame();
    }
    if (UnlockManager::IsUnlocked(UnlockManager::NEVERLAND_LEVEL))
        moveScore(GlobalData::NEVERLAND_LEVEL_NUMBER);
    StarsUpdateInProgress = false;
    Save();
}

Routine LevelPlayerPrefs::UpdateTotalStars() {
    return Recount(TotalStarsUpdatePending, IsUpdating, &GetStar, &SetTotalStars);
}

Routine LevelPlayerPrefs::UpdateTotalFirstPins() {
    const auto pins = [](int level) { return IsFirstPinAvailable(level) ? 1 : 0; };
    return Recount(TotalFirstPinsUpdatePending, IsFirstPinsUpdating, pins, &SetTotalFirstPins);
}

// Both flags outlive the routine: one is static, the other this object's own, and the routine ends with the object.
// NOLINTNEXTLINE(cppcoreguidelines-avoid-reference-coroutine-parameters)
Routine LevelPlayerPrefs::Recount(bool& pending, bool& running, int (*points)(int level), void (*store)(int total)) {
    if (pending && !running) {
        running = true;
        // The caller is about to show the old total; the new one must be announced after that.
        co_await NextFrame();
        const int lastLevel = UnlockManager::MaxLevelUnlocked();
        int total = 0;
        for (int level = 1; level <= lastLevel; ++level) {
            if (level % FRAME_MAX == 0)
                co_await NextFrame();
            total += points(level);
        }
        store(total);
        running = false;
    }
    pending = false;
}

} // namespace zorbel
