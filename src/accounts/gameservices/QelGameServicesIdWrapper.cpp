/*
 * Translates the game's own ids into Android ids from a settings record. Both lookups go through
 * Instance, which loads the table once and keeps it for the whole run, so later changes to the
 * settings are not seen.
 */
#include "accounts/gameservices/QelGameServicesIdWrapper.h"

#include "foundation/QelLog.h"
#include "platform/assets/Resources.h"

#include <algorithm>

namespace zorbel {
namespace {

QelGameServicesIdWrapper Load() {
    try {
        const std::string path =
            std::string(QelGameServicesIdWrapper::SettingsPath) + "/" + QelGameServicesIdWrapper::SettingsAssetName;
        // A missing record gives an empty table, and unreadable data is logged and gives the same,
        // so callers always get a table.
        return Resources::LoadRecord<QelGameServicesIdWrapper>(path).value_or(QelGameServicesIdWrapper());
    } catch (const DataError& error) {
        QelLog::Exception(error);
        return {};
    }
}

std::string AndroidIdOf(const std::vector<GameServicesId>& ids, const std::string& id) {
    // The first match wins if an id is listed twice.
    const auto found = std::ranges::find(ids, id, &GameServicesId::genericId);
    return found == ids.end() ? std::string() : found->androidId;
}

} // namespace

const QelGameServicesIdWrapper& QelGameServicesIdWrapper::Instance() {
    static const QelGameServicesIdWrapper instance = Load();
    return instance;
}

std::string QelGameServicesIdWrapper::GetLeaderboardId(const std::string& id) {
    return AndroidIdOf(Instance().LeaderboardIds, id);
}

std::string QelGameServicesIdWrapper::GetAchievementId(const std::string& id) {
    return AndroidIdOf(Instance().AchievementIds, id);
}

} // namespace zorbel
