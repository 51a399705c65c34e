#pragma once

#include "foundation/QelSingleton.h"
#include "platform/scene/Routine.h"
#include "platform/services/DatasetSync.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zorbel {

/// Keeps the highest unlocked level in the cloud, in the dataset "UserData" of the backend identity. A win pushes it
/// up; a synchronisation that finds a higher level there unlocks it on the device, with three stars for every level up
/// to it that has no score yet.
class KorvaSync : public QelSingleton<KorvaSync> {
public:
    static constexpr const char* MAX_LEVEL_KEY = "MaxLevel";
    static constexpr const char* DATASET_NAME = "UserData";
    /// Levels past this one get no score from the cloud.
    static constexpr int LAST_SCORED_LEVEL = 49999;
    /// In per cent.
    static constexpr float FIRST_PIN_CHANCE = 80;

    /// The sync client, made on first use over the backend login's credential object.
    DatasetSync::Client& SyncManager();

    /// After a win has stored the next unlocked level.
    static void LevelCompleted() { Instance()->PushLevel(); }
    void Sync();
    /// Wipes the datasets held on the device.
    void Clean();
    /// Makes the client again over the credential object that the backend login holds now, reopens the dataset and
    /// listens to it again.
    void RenewClient();

    int Read() const { return Read(userData.get()); }
    static int Read(const DatasetSync::Dataset* dataset);
    void HandleSyncSuccess(DatasetSync::Dataset* sender, const std::vector<std::string>& updated);
    static void SetScore(int level);

    void Init() override;

private:
    void PushLevel();
    Routine SetScoreOnceLevelsAreKnown(int level);
    void OpenUserData();

    std::optional<DatasetSync::Client> syncManager;
    std::shared_ptr<DatasetSync::Dataset> userData;
};

} // namespace zorbel
