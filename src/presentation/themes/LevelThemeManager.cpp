/*
 * Finds the region of the current level on activation, and a moment later uses it as an index into
 * the loop of views to set the background and start the music. Gaps in the data are logged and
 * bridged: a negative region becomes 0, and an empty name becomes a default one. When no
 * background is found under a name, the renderers keep the picture they have, and the music starts
 * all the same.
 */
#include "presentation/themes/LevelThemeManager.h"

#include "foundation/QelLog.h"
#include "gamedata/config/AppConfig.h"
#include "gamedata/levels/GlobalData.h"
#include "gamedata/progress/UnlockManager.h"
#include "gamedata/themes/ViewManager.h"
#include "platform/core/Random.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Tween.h"
#include "presentation/audio/BgMusicManager.h"
#include "shell/assets/QelAssetBundleManager.h"
#include "shell/assets/ResourceLoader.h"

#include <algorithm>

namespace zorbel {

COMPONENT(LevelThemeManager);

namespace {

constexpr float ACTIVATION_DELAY = 0.01f;
constexpr int LEVELS_PER_TRACK = 10;

std::string NameOrDefault(const std::string& name, const char* fallback, const char* what, int index) {
    if (!name.empty())
        return name;
    QelLog::Error("{} is empty: {}", what, index);
    return fallback;
}

} // namespace

const std::vector<GameViewLoop>& LevelThemeManager::views() {
    return ViewManager::Instance()->gameViewsLoop;
}

void LevelThemeManager::OnEnable() {
    int index = UnlockManager::GetMyRegion(GlobalData::Level);
    if (index < 0) {
        QelLog::Error("Invalid Index: {} for level : {}", index, GlobalData::Level);
        index = 0;
    }
    if (AppConfig::TEST)
        index = Random::Range(0, static_cast<int>(views().size()));
    // The index is copied into the action, since that runs after this method has returned.
    DelayCall(ACTIVATION_DELAY, [this, index] { Activate(index); });
}

void LevelThemeManager::Activate(int index) {
    // OnEnable has already turned a negative region into 0, so this is for other callers. In the
    // cast below a negative index would become a huge unsigned number.
    if (index < 0) {
        QelLog::Error("Invalid index to activate: {}", index);
        Set(ResourceLoader::Instance()->GetSprite(DEFAULT_BG, /*memory=*/false));
        return;
    }
    // With 5 views, index 7 gives view 2. The lower bound of 1 keeps the modulo from dividing by
    // zero, and with no views at all `at` then throws instead of reading outside the vector.
    const GameViewLoop& view = views().at(static_cast<std::size_t>(index) % std::max<std::size_t>(views().size(), 1));
    const std::string picture = NameOrDefault(view.bgSprite, DEFAULT_BG, "Top bg name", index);
    const std::string clip = NameOrDefault(view.bgMusic, DEFAULT_CLIP, "Top bg clip name", index);

    const auto bundles = QelAssetBundleManager::Instance();
    if (const Sprite top = bundles->GetGameBg(picture))
        Set(top);
    else
        QelLog::Error("No level background is named {}", picture);
    // With `useNewMusicFlow` the view's own clip name is not used, though an empty one has still
    // been logged above.
    BgMusicManager::Instance()->PlayGameClip(
        bundles->GetGameMusic(useNewMusicFlow ? NumberedClip(GlobalData::Level) : clip));
}

std::string LevelThemeManager::NumberedClip(int level) {
    const auto music = ViewManager::Instance();
    // Tracks change every ten levels: level 23 gives 23 / 10 + 1 = 3, so with a count of 8 the
    // name is the prefix followed by 3. The bound on the count keeps the modulo from dividing by
    // zero.
    const int track = (level / LEVELS_PER_TRACK + 1) % std::max(music->bgMusicCount, 1);
    return music->bgMusicPrefix + std::to_string(std::max(track, 1));
}

void LevelThemeManager::Set(Sprite top, Sprite /*bottom*/, Sprite /*pipe*/) {
    for (const auto& background : topBgs)
        background->sprite = top;
}

void LevelThemeManager::DelayCall(float delay, Action action) {
    Tween::Delay(this, delay, std::move(action));
}

} // namespace zorbel
