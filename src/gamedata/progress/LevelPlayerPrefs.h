#pragma once

#include "foundation/QelSingleton.h"
#include "platform/core/Fields.h"
#include "platform/scene/Event.h"
#include "platform/scene/Scenes.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>

namespace zorbel {

struct FirstPinMap {
    bool isFirstPin = false; ///< The level was won on its first play.
    bool isLevelPlayedBefore = false;
    bool operator==(const FirstPinMap&) const = default;
    FIELDS(isFirstPin, isLevelPlayedBefore)
};

/// The player's progress through the levels: best scores, first-try wins and the highest unlocked level. The maps are
/// written with each win, at pause, at quit and whenever the world map loads, each only when the store does not already
/// hold it as it is. Totals are recounted in the background, so their getters answer the last stored value.
class LevelPlayerPrefs : public QelSingleton<LevelPlayerPrefs> {
public:
    static constexpr const char* PP_LEVEL_SCORE_MAP = "LevelPlayerPrefs.PP_LEVEL_SCORE_MAP";
    static constexpr const char* PP_PLAYED_LEVEL_MAP = "LevelPlayerPrefs.PP_PLAYED_LEVEL_MAP";
    static constexpr const char* PP_RATED_LEVEL_MAP = "LevelPlayerPrefs.PP_RATED_LEVEL_MAP";
    /// The highest level won that was reported to the game services' board, which keeps it under this key.
    static constexpr const char* PP_REPORTED_LEVEL = "HighScorePP";
    static constexpr const char* PP_BUBBLE_CHEST_DETAIL = "LevelPlayerPrefs.PP_BUBBLE_CHEST_DETAIL";
    /// Levels that a background routine handles in one frame.
    static constexpr int FRAME_MAX = 200;
    /// Scores live in one map; older installations had a key for each level.
    static constexpr bool USE_DICTIONARY = true;

    static inline std::map<int, int> LevelScoreMap;
    static inline std::map<int, FirstPinMap> FirstPinMapData;
    static inline bool TotalStarsUpdatePending = false;
    static inline bool TotalFirstPinsUpdatePending = false;
    /// The scores of an older installation are still being moved into the map.
    static inline bool StarsUpdateInProgress = false;
    /// Raised after each recount of the stars.
    static inline Event<> TotalStarsUpdate;
    /// How many times a map has been written to the store: a save that finds every map stored as it is writes none.
    static inline int MapsStored = 0;

    // Scores and stars

    static int GetScore(int level);
    /// Keeps the better of this and the stored score.
    static void SetScore(int level, int score);
    static void DeleteScore(int level);
    static std::string GetScoreKey(int level);
    static int GetStar(int level);
    static int GetStar(int level, int score);
    static int GetScoreForStar(int level, int star);
    static int GetTotalStars();
    static void SetTotalStars(int total);
    static void ResetStars();

    // The highest level. Most callers want the clamped `UnlockManager::MaxLevelUnlocked`.

    static int GetMaxUnlockedLevel();
    static void SetMaxUnlockedLevel(int level);
    static bool GetUnlock(int level);
    /// True if the level was locked until now.
    static bool SetUnlock(int level);
    static void DeleteUnlock(int level);
    /// The highest level that the save tells the player has reached: unlocked, won or played, here or in the last good
    /// copy of the save.
    static int HighestLevelKnown();

    // First pins

    /// A pin, once won, is never taken away.
    static void SetFirstPinStatus(int level, bool firstPin);
    /// Marks the current level as played.
    static void CheckAndSetFirstPinData();
    static bool GetFirstPinStatus(int level);
    static bool IsFirstPinAvailable(int level) { return GetFirstPinStatus(level); }
    static bool IsLevelCleardOnFirstAttemp(int level) { return GetFirstPinStatus(level); }
    /// Asks about the level queued on the map, or else the current one.
    static bool IsLevelPreviouslyPlayed(bool isOnMap);
    static bool GetStreakforLastLevels(int count, int currentLevel);
    static int GetTotalFirstPins();
    static void SetTotalFirstPins(int total);

    // Flags that are set once

    static bool GetLevelRatedStatus(int level);
    static void SetRatedLevelStatus(int level, bool rated);
    static bool GetBubbleChestStatus(int level);
    static void SetBubbleChestStatus(int level, bool collected);
    static void WelcomePackFirstOccurance(bool offered);
    static bool IsWelComePackCame();

    void Init() override;
    void Save() override;
    void RefreshPause() override;
    void Reset();

private:
    template <class Map>
    static void Reload(const char* key, Map& map, bool evenUnchanged);
    template <class T>
    static void Store(const char* key, const std::map<int, T>& map);
    void ReloadAll(bool evenUnchanged);
    /// A highest level that the game never stores, such as one below the first or a text, is rebuilt from the levels
    /// won and played, from the last good copy, and from the highest win reported to the game services where the copy
    /// holds that too, and logged; with none of them, play begins again at the first level. The cloud copy raises it
    /// further once it answers.
    static void RepairMaxUnlockedLevel();
    void OnSceneLoaded(Ref<Scene> scene, LoadMode mode);
    Routine BackwardFill();
    Routine UpdateTotalStars();
    Routine UpdateTotalFirstPins();
    Routine Recount(bool& pending, bool& running, int (*points)(int level), void (*store)(int total));

    static inline std::map<int, bool> levelRatedData;
    static inline std::map<int, bool> bubbleChestDetail;
    /// The store's revision of each map's key when it was last read or written here.
    static inline std::map<std::string, std::uint64_t, std::less<>> mirroredRevisions;

    bool IsUpdating = false;
    bool IsFirstPinsUpdating = false;
};

} // namespace zorbel
