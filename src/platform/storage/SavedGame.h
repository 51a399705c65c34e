#pragma once

#include "platform/storage/PrefsDatabase.h"

#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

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
    /// Renews the last good copy if it is behind. Only the entries of `vouched`, which this life wrote or read and
    /// found sound, and those that were written since the copy was last renewed, by this life or one that ended before
    /// it could renew it, replace what the copy held: any other may be damage that nothing has read yet, so the copy
    /// keeps its own entry for it where it has one. A failure is only logged, since the older copy stays.
    void KeepCopy(const PrefsDatabase::Entries& entries, const PrefsDatabase::Keys& vouched);
    /// Asks that all written so far be moved from the journal into the save itself and be on the disk, on a thread of
    /// its own, so that no frame waits for the disk. Answers the number of the asking.
    std::uint64_t MakeDurable();
    /// Whether all that was written before that asking is in the save itself and on the disk.
    bool IsDurable(std::uint64_t asking) const;
    /// Waits until it is, or the asking failed, as a simulated frame does: it lasts as long as the disk takes, as real
    /// time goes on between real frames.
    bool WaitDurable(std::uint64_t asking);
    /// Whether the save's own thread is moving the journal into the save, or is asked to, which holds the save for a
    /// while as the journal is begun again (see PrefsDatabase::Checkpoint).
    bool IsMovingJournal() const;
    /// Waits until it has done all that it was asked, as a simulated frame does before it writes.
    void WaitForJournal();
    /// What the last good copy held when the save was opened, before it was renewed: where an entry of the save is
    /// found damaged, its owner takes it from here. Empty when there was no copy that could be read.
    const PrefsDatabase::Entries& Copied() const { return copied; }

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

    /// Moves the journal into the save whenever asked, on a thread of its own: a lost journal, as a kill may leave
    /// it, then costs nothing of what was written before the asking.
    class Checkpoints {
    public:
        explicit Checkpoints(std::filesystem::path save);
        ~Checkpoints();
        Checkpoints(const Checkpoints&) = delete;
        Checkpoints& operator=(const Checkpoints&) = delete;

        std::uint64_t Ask();
        /// The last asking that was met.
        std::uint64_t Met() const;
        /// Whether an asking is neither met nor failed yet.
        bool IsAsked() const;
        /// Waits until every asking so far is met or has failed.
        void WaitForAll();
        /// Waits until the asking is met, or has failed.
        bool WaitFor(std::uint64_t asking);

    private:
        void Run();

        const std::filesystem::path save;
        mutable std::mutex mutex;
        std::condition_variable asked, answered;
        std::uint64_t lastAsked = 0, lastMet = 0, lastFailed = 0;
        bool isEnding = false;
        std::thread thread;
    };

    /// What became of the last good copy when the save was made anew.
    struct Restored {
        bool taken = false;
        /// Where a copy that could not be read was set aside.
        std::optional<std::filesystem::path> damagedCopy;
    };

    PrefsDatabase::Entries Load();
    PrefsDatabase::Entries ReadCopy() const;
    /// Opens the save anew if it was opened only to be read and can now be written, at most once in a while.
    void ReopenIfWritable();
    /// Takes the keys written since the copy was last renewed out of the save's entries.
    void TakeBehind(PrefsDatabase::Entries& entries);
    /// Once the copy holds all that the save does, the save lists no key as written since.
    void ForgetBehind();
    /// Makes a new save from the copy, or an empty one.
    Restored Restore();
    std::filesystem::path SetAside(const std::filesystem::path& damaged) const;

    std::filesystem::path folder;
    FolderLock lock;
    std::unique_ptr<PrefsDatabase> database;
    /// Ends before the database closes, so that no checkpoint outlives the game's own connection.
    std::optional<Checkpoints> checkpoints;
    std::string recoveryMessage;
    PrefsDatabase::Entries copied;
    /// What the copy's file holds, as far as it is known: what it was read as, and then what renewed it.
    PrefsDatabase::Entries kept;
    /// The keys written since the copy was last renewed. The save holds them too, written with them, so that a life
    /// that ends before it renews the copy leaves them to the next.
    PrefsDatabase::Keys behind;
    /// When a save opened only to be read may next be opened anew.
    double nextReopen = 0;
    /// When a write next asks for the journal to be moved into the save.
    double nextCheckpoint = 0;
};

} // namespace zorbel
