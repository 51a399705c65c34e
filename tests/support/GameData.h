#pragma once

#include "gamedata/levels/GlobalData.h"
#include "platform/core/Clock.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Scenes.h"
#include "platform/services/RemoteConfig.h"
#include "platform/services/ReportLog.h"
#include "platform/storage/Prefs.h"
#include "services/analytics/QelFire.h"

#include <string>
#include <vector>

/// Puts the managers into a given situation without loading the game.
namespace zorbel::test {

/// Makes every level the same: 25 balls, won with 20 on average, stars at 1000, 2000 and 3000 points.
inline void UsePlainLevels() {
    LevelConfigMap levels;
    for (int level = 1; level <= GlobalData::MAX_SUPPORTED_LEVELS; ++level)
        levels[level] = {level, 3, 25, 20, 1000, 2000, 3000};
    GlobalData::LevelDataLoaded(std::move(levels));
}

inline void SetHighestLevel(int level) {
    Prefs::SetInt("MaxUnlockedLevel", level);
}

/// Starts the service, if need be, and changes one of its values.
inline void SetRemote(const char* key, const Value& value) {
    QelFire::IsAvailable = QelFire::isInitialized = true;
    RemoteConfig::Get().SetRemoteValue(key, value);
}

/// Announces an empty scene with that number, and makes it the active one unless it is additive.
inline void PretendSceneLoad(int index, LoadMode mode = LoadMode::Single) {
    static auto& scenes = *new std::vector<std::unique_ptr<Scene>>;
    const Ref<Scene> scene = scenes.emplace_back(std::make_unique<Scene>("Pretended", index)).get();
    if (mode == LoadMode::Single)
        Scenes::SetActive(scene);
    Scenes::loaded.Raise(scene, mode);
}

inline void PauseFor(double seconds) {
    Engine::SetPaused(true);
    Clock::Advance(TimeSpan::FromSeconds(seconds));
    Engine::SetPaused(false);
}

/// The event hits of one category that have arrived, each as "action,label,value".
inline std::vector<std::string> EventHits(std::string_view category) {
    std::vector<std::string> hits;
    for (const Value& hit : ReportLog("hits").Read("hit")) {
        const auto field = [&](const char* name) { return hit.Find(name) ? hit.Find(name)->ToText() : ""; };
        if (field("ec") == category)
            hits.push_back(field("ea") + "," + field("el") + "," + field("ev"));
    }
    return hits;
}

} // namespace zorbel::test
