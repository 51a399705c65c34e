#include "platform/storage/SavedGame.h"

#include "platform/core/Log.h"
#include "platform/core/Strings.h"
#include "platform/scene/Time.h"
#include "platform/storage/Files.h"
#include "platform/storage/Paths.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string_view>
#include <utility>
#include <vector>

namespace zorbel {
namespace {

namespace fs = std::filesystem;

constexpr const char* SAVE_FILE = "save.db";
constexpr const char* COPY_FILE = "save-copy.db";
/// How often a save that was opened only to be read is opened anew once it can be written.
constexpr double REOPEN_SECONDS = 5;
/// The journal's pages after which a write asks for them to be moved into the save, as the database itself would.
constexpr int MOST_JOURNAL_PAGES = 1000;
/// How long a write waits at most to be moved into the save: a journal lost to a kill costs no more play than that.
constexpr double CHECKPOINT_SECONDS = 5;
/// The save's entry, none of the game's, that lists the keys written since the copy was last renewed, one a line.
constexpr std::string_view BEHIND_KEY = "~written-since-the-copy";

std::runtime_error Unusable(const fs::path& folder, std::string_view reason) {
    return std::runtime_error(
        fmt::format("The saved game in {} cannot be used ({}). Mend that, or name another folder with --data.",
                    folder.string(), reason));
}

} // namespace

SavedGame::FolderLock::FolderLock(const fs::path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    // The folder itself, which no one can take away while the game has its save open, unlike a file in it.
    handle = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle < 0)
        throw Unusable(folder, error ? error.message() : std::strerror(errno));
    if (flock(handle, LOCK_EX | LOCK_NB) == 0)
        return;
    const int failure = errno;
    close(handle);
    if (failure == EWOULDBLOCK)
        throw std::runtime_error(fmt::format(
            "Zorbel is already running on the saved game in {}. Close it, or name another folder with --data.",
            folder.string()));
    throw Unusable(folder, fmt::format("it cannot be locked: {}", std::strerror(failure)));
}

SavedGame::FolderLock::~FolderLock() {
    close(handle);
}

SavedGame::Checkpoints::Checkpoints(fs::path save) : save(std::move(save)), thread([this] { Run(); }) {}

SavedGame::Checkpoints::~Checkpoints() {
    {
        const std::lock_guard hold(mutex);
        isEnding = true;
    }
    asked.notify_one();
    thread.join();
}

std::uint64_t SavedGame::Checkpoints::Ask() {
    std::uint64_t asking = 0;
    {
        const std::lock_guard hold(mutex);
        asking = ++lastAsked;
    }
    asked.notify_one();
    return asking;
}

std::uint64_t SavedGame::Checkpoints::Met() const {
    const std::lock_guard hold(mutex);
    return lastMet;
}

bool SavedGame::Checkpoints::IsAsked() const {
    const std::lock_guard hold(mutex);
    return lastAsked > std::max(lastMet, lastFailed);
}

void SavedGame::Checkpoints::WaitForAll() {
    std::unique_lock hold(mutex);
    answered.wait(hold, [&] { return lastAsked <= std::max(lastMet, lastFailed); });
}

bool SavedGame::Checkpoints::WaitFor(std::uint64_t asking) {
    std::unique_lock hold(mutex);
    answered.wait(hold, [&] { return lastMet >= asking || lastFailed >= asking; });
    return lastMet >= asking;
}

void SavedGame::Checkpoints::Run() {
    bool failing = false;
    std::unique_lock hold(mutex);
    for (;;) {
        asked.wait(hold, [this] { return isEnding || lastAsked > lastMet; });
        if (isEnding)
            return;
        const std::uint64_t asking = lastAsked;
        hold.unlock();
        const std::optional<std::string> failure = PrefsDatabase::Checkpoint(save);
        // Told once for each spell of failures; the asking is repeated by whoever waits for it.
        if (failure && !std::exchange(failing, true))
            Log::Warning("The saved game's journal cannot be moved into it: {}", *failure);
        else if (!failure && std::exchange(failing, false))
            Log::Info("The saved game's journal is moved into it again");
        hold.lock();
        (failure ? lastFailed : lastMet) = asking;
        answered.notify_all();
        // A failed asking is tried again only when asked again.
        if (failure)
            asked.wait(hold, [&] { return isEnding || lastAsked > asking; });
    }
}

SavedGame::SavedGame(PrefsDatabase::Entries& entries) : folder(Paths::Data()), lock(folder) {
    try {
        entries = Load();
    } catch (const std::runtime_error& error) {
        throw Unusable(folder, error.what());
    }
    TakeBehind(entries);
    copied = ReadCopy();
    kept = copied;
    // Nothing is vouched for yet but what an earlier life wrote: a copy that is missing, or lacks keys of the save,
    // gains them as the save holds them.
    KeepCopy(entries, {});
    checkpoints.emplace(folder / SAVE_FILE);
}

PrefsDatabase::Entries SavedGame::Load() {
    const fs::path save = folder / SAVE_FILE;
    std::optional<fs::path> keptSave;
    if (Files::Exists(save)) {
        try {
            database = std::make_unique<PrefsDatabase>(save);
            return database->ReadAll();
        } catch (const PrefsDatabase::Damaged& damage) {
            database.reset();
            Log::Warning("{} is damaged ({}), so it is set aside", save.string(), damage.what());
        }
        keptSave = SetAside(save);
    }
    const Restored restored = Restore();
    const std::string lost = "so a new game begins and the career so far is lost";
    if (!keptSave && restored.taken)
        recoveryMessage = "The saved game was missing, so its last good copy was restored.";
    else if (!keptSave && restored.damagedCopy)
        recoveryMessage = fmt::format("The saved game was missing and its last good copy was damaged, {}. The damaged "
                                      "copy is kept as {}.",
                                      lost, restored.damagedCopy->string());
    else if (!keptSave)
        Log::Info("There was no saved game nor a copy of one in {}, so a new game begins.", folder.string());
    else if (restored.taken)
        recoveryMessage =
            fmt::format("The saved game was damaged, so its last good copy was restored. The damaged file "
                        "is kept as {}.",
                        keptSave->string());
    else if (restored.damagedCopy)
        recoveryMessage =
            fmt::format("The saved game and its last good copy were both damaged, {}. They are kept as {} "
                        "and {}.",
                        lost, keptSave->string(), restored.damagedCopy->string());
    else
        recoveryMessage = fmt::format("The saved game was damaged and had no copy, {}. The damaged file is kept as {}.",
                                      lost, keptSave->string());
    database = std::make_unique<PrefsDatabase>(save);
    return database->ReadAll();
}

PrefsDatabase::Entries SavedGame::ReadCopy() const {
    const fs::path copy = folder / COPY_FILE;
    if (!Files::Exists(copy))
        return {};
    try {
        return PrefsDatabase::ReadAsCreated(copy);
    } catch (const std::runtime_error& error) {
        // It is renewed at once, and the save itself was sound.
        Log::Warning("The copy of the saved game could not be read: {}", error.what());
        return {};
    }
}

SavedGame::Restored SavedGame::Restore() {
    Restored restored;
    std::optional<PrefsDatabase::Entries> entries;
    if (const fs::path copy = folder / COPY_FILE; Files::Exists(copy)) {
        try {
            entries = PrefsDatabase::ReadAsCreated(copy);
        } catch (const PrefsDatabase::Damaged& damage) {
            Log::Warning("{} is damaged ({}), so it is set aside", copy.string(), damage.what());
            restored.damagedCopy = SetAside(copy);
        }
    }
    PrefsDatabase::Create(folder / SAVE_FILE, entries.value_or(PrefsDatabase::Entries()));
    restored.taken = entries.has_value();
    return restored;
}

fs::path SavedGame::SetAside(const fs::path& damaged) const {
    for (int number = 1;; ++number) {
        const fs::path kept = folder / fmt::format("{}-damaged-{}.db", damaged.stem().string(), number);
        if (!Files::Exists(kept)) {
            PrefsDatabase::Move(damaged, kept);
            return kept;
        }
    }
}

void SavedGame::Write(const PrefsDatabase::Entries& entries, const PrefsDatabase::Keys& keys) {
    if (!database || database->IsReadOnly())
        ReopenIfWritable();
    if (!database)
        throw std::runtime_error(fmt::format("{} could not be opened anew", (folder / SAVE_FILE).string()));
    if (std::ranges::all_of(keys, [this](const std::string& key) { return behind.contains(key); })) {
        database->Write(entries, keys);
    } else {
        PrefsDatabase::Keys more = behind;
        more.insert(keys.begin(), keys.end());
        std::string listed;
        for (const std::string& key : more)
            listed += key + '\n';
        database->Write(entries, keys, {{std::string(BEHIND_KEY), std::move(listed)}});
        behind = std::move(more);
    }
    if (database->JournalPages() >= MOST_JOURNAL_PAGES || Time::Real() >= nextCheckpoint) {
        checkpoints->Ask();
        nextCheckpoint = Time::Real() + CHECKPOINT_SECONDS;
    }
}

std::uint64_t SavedGame::MakeDurable() {
    return checkpoints->Ask();
}

bool SavedGame::IsDurable(std::uint64_t asking) const {
    return checkpoints->Met() >= asking;
}

bool SavedGame::WaitDurable(std::uint64_t asking) {
    return checkpoints->WaitFor(asking);
}

bool SavedGame::IsMovingJournal() const {
    return checkpoints->IsAsked();
}

void SavedGame::WaitForJournal() {
    checkpoints->WaitForAll();
}

void SavedGame::ReopenIfWritable() {
    // Whether the file can be written is asked of the system, which costs nothing, and the opening, which reads the
    // whole file through, is tried only once in a while.
    const fs::path save = folder / SAVE_FILE;
    if (access(save.c_str(), W_OK) != 0 || Time::Real() < nextReopen)
        return;
    nextReopen = Time::Real() + REOPEN_SECONDS;
    // The connection that could only read goes first: a second one of this process would share its hold on the
    // journal's index, made when the save could not be written, and so could not write either.
    database.reset();
    try {
        database = std::make_unique<PrefsDatabase>(save);
        Log::Info("The saved game can be written again, so it is opened anew");
    } catch (const std::runtime_error& error) {
        // Writes fail until it can be.
        Log::Warning("The saved game could not be opened anew: {}", error.what());
    }
}

void SavedGame::KeepCopy(const PrefsDatabase::Entries& entries, const PrefsDatabase::Keys& vouched) {
    // An entry that the copy keeps, its own or one that the save holds alike, is moved from what the copy held rather
    // than copied, and moved back if the copy cannot be renewed: a career far on holds megabytes in a few entries,
    // which would otherwise be held twice over while the copy is written.
    PrefsDatabase::Entries renewed;
    std::vector<std::pair<PrefsDatabase::Entries::iterator, PrefsDatabase::Entries::iterator>> taken;
    bool isChanged = false;
    for (const auto& [key, entry] : entries) {
        const auto old = kept.find(key);
        const bool keepsOwn = old != kept.end() && !vouched.contains(key) && !behind.contains(key);
        if (old != kept.end() && (keepsOwn || old->second == entry)) {
            taken.emplace_back(old, renewed.emplace_hint(renewed.end(), key, std::move(old->second)));
        } else {
            renewed.emplace_hint(renewed.end(), key, entry);
            isChanged = true;
        }
    }
    // Every entry came from the copy: it is the same unless it held more.
    isChanged = isChanged || renewed.size() != kept.size();
    const auto giveBack = [&] {
        for (const auto& [old, moved] : taken)
            old->second = std::move(moved->second);
    };
    if (isChanged) {
        try {
            PrefsDatabase::Create(folder / COPY_FILE, renewed);
        } catch (const std::runtime_error& error) {
            giveBack();
            Log::Warning("The copy of the saved game could not be renewed: {}", error.what());
            return;
        } catch (...) {
            giveBack();
            throw;
        }
    }
    kept = std::move(renewed);
    ForgetBehind();
}

void SavedGame::TakeBehind(PrefsDatabase::Entries& entries) {
    const auto found = entries.find(BEHIND_KEY);
    if (found == entries.end())
        return;
    // A list that does not read lists nothing: its keys keep the copy's entries, as any that nothing vouches for.
    if (const auto* listed = std::get_if<std::string>(&found->second))
        for (std::string& key : Strings::Split(*listed, '\n', Strings::EmptyPieces::Drop))
            behind.insert(std::move(key));
    entries.erase(found);
}

void SavedGame::ForgetBehind() {
    if (behind.empty() || !database || database->IsReadOnly())
        return;
    try {
        database->Write({}, {std::string(BEHIND_KEY)});
        behind.clear();
    } catch (const std::runtime_error&) {
        // Listed still, they are only taken into the copy once more.
    }
}

} // namespace zorbel
