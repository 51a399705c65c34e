/*
 * Carries the highest unlocked level between the device and a cloud dataset, and neither direction
 * lowers it. PushLevel writes the device's level when it is above the dataset's, and
 * HandleSyncSuccess takes over a higher one and fills in missing scores. Both go through the
 * static Read, for which an absent or unreadable number counts as level 0. The client is built
 * over the login's credential object, so a new object there calls for RenewClient.
 */
#include "accounts/backend/KorvaSync.h"

#include "accounts/backend/Korva.h"
#include "accounts/backend/KorvaLogin.h"
#include "foundation/utility/QelRandom.h"
#include "gamedata/levels/GlobalData.h"
#include "gamedata/progress/LevelPlayerPrefs.h"
#include "gamedata/progress/UnlockManager.h"

#include <charconv>

namespace zorbel {

COMPONENT(KorvaSync);

DatasetSync::Client& KorvaSync::SyncManager() {
    if (!syncManager)
        syncManager.emplace(KorvaLogin::Instance()->IdentityCredentials());
    return *syncManager;
}

void KorvaSync::Init() {
    QelSingleton::Init();
    OpenUserData();
}

void KorvaSync::OpenUserData() {
    // The old dataset may have other owners, so the handler comes off it before the pointer moves
    // on.
    if (userData)
        userData->OnSyncSuccess.Remove(this, &KorvaSync::HandleSyncSuccess);
    userData = SyncManager().OpenOrCreateDataset(DATASET_NAME);
    userData->OnSyncSuccess.AddOnce(this, &KorvaSync::HandleSyncSuccess);
}

void KorvaSync::RenewClient() {
    syncManager.reset();
    OpenUserData();
}

void KorvaSync::PushLevel() {
    if (!userData)
        return;
    const int highest = UnlockManager::MaxLevelUnlocked();
    if (Read() < highest) {
        userData->Put(MAX_LEVEL_KEY, std::to_string(highest));
        userData->Synchronize();
    }
}

void KorvaSync::Sync() {
    if (userData)
        userData->Synchronize();
}

void KorvaSync::Clean() {
    SyncManager().WipeData();
}

int KorvaSync::Read(const DatasetSync::Dataset* dataset) {
    if (!dataset)
        return 0;
    const auto text = dataset->Get(MAX_LEVEL_KEY);
    if (!text)
        return 0;
    // The whole text must be the number: "31x" is no level, and reads as none.
    int level = 0;
    const char* const end = text->data() + text->size();
    const auto [stop, error] = std::from_chars(text->data(), end, level);
    // Empty text and a number too large for int also end as 0, since from_chars reports an error
    // for both.
    return error == std::errc() && stop == end ? level : 0;
}

void KorvaSync::HandleSyncSuccess(DatasetSync::Dataset* sender, const std::vector<std::string>&) {
    const int level = Read(sender);
    if (UnlockManager::MaxLevelUnlocked() < level) {
        LevelPlayerPrefs::SetUnlock(level);
        // A sync at start-up can answer before the level table is read, when no level has a three-star score yet.
        StartRoutine(SetScoreOnceLevelsAreKnown(level));
    }
    // Raised even when the cloud held nothing higher, and possibly before the routine above has
    // written its scores.
    Korva::OnDataLoaded.Raise();
}

Routine KorvaSync::SetScoreOnceLevelsAreKnown(int level) {
    co_await Until([] { return GlobalData::DataLoaded(); });
    SetScore(level);
}

void KorvaSync::SetScore(int level) {
    // With scores present for levels 1 to 3 and a cloud level of 5, only 4 and 5 are filled in; a
    // level of 0 runs no pass.
    for (int each = 1; each <= std::min(level, LAST_SCORED_LEVEL); ++each) {
        if (LevelPlayerPrefs::GetScore(each) != 0)
            continue;
        LevelPlayerPrefs::SetScore(each, LevelPlayerPrefs::GetScoreForStar(each, 3));
        LevelPlayerPrefs::SetFirstPinStatus(each, QelRandom::getRandomWeightageBool(FIRST_PIN_CHANCE));
    }
}

} // namespace zorbel
