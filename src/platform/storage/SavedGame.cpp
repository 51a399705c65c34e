#include "platform/storage/SavedGame.h"

#include "platform/core/Log.h"
#include "platform/storage/Files.h"
#include "platform/storage/Paths.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace zorbel {
namespace {

namespace fs = std::filesystem;

constexpr const char* SAVE_FILE = "save.db";
constexpr const char* COPY_FILE = "save-copy.db";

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

SavedGame::SavedGame(PrefsDatabase::Entries& entries) : folder(Paths::Data()), lock(folder) {
    try {
        entries = Load();
    } catch (const std::runtime_error& error) {
        throw Unusable(folder, error.what());
    }
    copyIsBehind = !entries.empty();
    KeepCopy(entries);
}

PrefsDatabase::Entries SavedGame::Load() {
    const fs::path save = folder / SAVE_FILE;
    if (!Files::Exists(save) && Restore())
        recoveryMessage = "The saved game was missing, so its last good copy was restored.";
    try {
        return database.emplace(save).ReadAll();
    } catch (const PrefsDatabase::Damaged&) {
        database.reset();
    }
    const fs::path kept = SetAside(save);
    recoveryMessage = fmt::format("The saved game was damaged, so {}. The damaged file is kept as {}.",
                                  Restore() ? "its last good copy was restored" : "a new game begins", kept.string());
    return database.emplace(save).ReadAll();
}

bool SavedGame::Restore() {
    std::optional<PrefsDatabase::Entries> entries;
    if (const fs::path copy = folder / COPY_FILE; Files::Exists(copy)) {
        try {
            entries = PrefsDatabase(copy).ReadAll();
        } catch (const PrefsDatabase::Damaged&) {
            SetAside(copy);
        }
    }
    PrefsDatabase::Create(folder / SAVE_FILE, entries.value_or(PrefsDatabase::Entries()));
    return entries.has_value();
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
    copyIsBehind = true;
    database->Write(entries, keys);
}

void SavedGame::KeepCopy(const PrefsDatabase::Entries& entries) {
    if (!copyIsBehind)
        return;
    try {
        PrefsDatabase::Create(folder / COPY_FILE, entries);
        copyIsBehind = false;
    } catch (const std::runtime_error& error) {
        Log::Warning("The copy of the saved game could not be renewed: {}", error.what());
    }
}

} // namespace zorbel
