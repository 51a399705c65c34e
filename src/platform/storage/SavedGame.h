#pragma once

#include "platform/storage/PrefsDatabase.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace zorbel {

/// The files of the preference store in the data folder: the save itself, its last good copy, and the lock on the
/// folder that keeps a second copy of the game out. A damaged save is set aside under a new name and never written to.
class SavedGame {
public:
    /// Loads the save into `entries`. Throws std::runtime_error with a line for the player.
    explicit SavedGame(PrefsDatabase::Entries& entries);

    /// What the player should be told of the loading; empty when all was well.
    const std::string& RecoveryMessage() const { return recoveryMessage; }

    void Write(const PrefsDatabase::Entries& entries, const PrefsDatabase::Keys& keys);
    /// Renews the last good copy if it is behind. A failure is only logged, since the older copy stays.
    void KeepCopy(const PrefsDatabase::Entries& entries);

private:
    /// A lock on the data folder, held by the process, so that a kill releases it too.
    class FolderLock {
    public:
        explicit FolderLock(const std::filesystem::path& folder);
        ~FolderLock();
        FolderLock(const FolderLock&) = delete;
        FolderLock& operator=(const FolderLock&) = delete;

    private:
        int handle = -1;
    };

    /// What became of the last good copy when the save was made anew.
    struct Restored {
        bool taken = false;
        /// Where a copy that could not be read was set aside.
        std::optional<std::filesystem::path> damagedCopy;
    };

    PrefsDatabase::Entries Load();
    /// Opens the save anew if it was opened only to be read and can now be written, at most once in a while.
    void ReopenIfWritable();
    /// Makes a new save from the copy, or an empty one.
    Restored Restore();
    std::filesystem::path SetAside(const std::filesystem::path& damaged) const;

    std::filesystem::path folder;
    FolderLock lock;
    std::unique_ptr<PrefsDatabase> database;
    std::string recoveryMessage;
    bool copyIsBehind = true;
    /// When a save opened only to be read may next be opened anew.
    double nextReopen = 0;
};

} // namespace zorbel
