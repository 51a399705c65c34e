// Commands on the saved game's file itself, as a tester who takes away the game's right to write it.
#include "driver/Driver.h"
#include "platform/storage/Files.h"
#include "platform/storage/Paths.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <string>

namespace zorbel::driver {
namespace {

using Arguments = Command::Arguments;

/// The save and its journal, which the database writes first.
constexpr const char* SAVE_FILES[] = {"save.db", "save.db-wal"};

/// Root may write any file whose mode forbids it, so for root the file is made immutable, which also stops a write
/// through a handle that is already open. Anyone else takes away the file's write permission, which holds from the
/// next start of the game.
void MakeReadOnly(const std::filesystem::path& file, bool readOnly) {
    namespace fs = std::filesystem;
    if (geteuid() != 0) {
        std::error_code error;
        if (readOnly)
            fs::permissions(file, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                            fs::perm_options::remove, error);
        else
            fs::permissions(file, fs::perms::owner_write, fs::perm_options::add, error);
        if (error)
            throw CommandFailed("cannot change the permissions of " + file.string());
        return;
    }
    const int handle = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    int flags = 0;
    bool changed = handle >= 0 && ioctl(handle, FS_IOC_GETFLAGS, &flags) == 0;
    if (changed) {
        flags = readOnly ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
        changed = ioctl(handle, FS_IOC_SETFLAGS, &flags) == 0;
    }
    if (handle >= 0)
        close(handle);
    if (!changed)
        throw CommandFailed("this file system cannot make " + file.string() + " read-only");
}

void MakeSaveReadOnly(const std::filesystem::path& folder, bool readOnly) {
    for (const char* name : SAVE_FILES)
        if (const auto file = folder / name; Files::Exists(file))
            MakeReadOnly(file, readOnly);
}

const Command READ_ONLY("read-only-save on|off", 1, 1,
                        [](Driver&, Arguments words) { MakeSaveReadOnly(Paths::Data(), words[0].AsSwitch()); });
/// The data folder itself, in which no file can then be made, renamed or removed, while those in it can be written.
const Command READ_ONLY_FOLDER("read-only-folder on|off", 1, 1,
                               [](Driver&, Arguments words) { MakeReadOnly(Paths::Data(), words[0].AsSwitch()); });

/// The file that fills the disk, beside the save, which the game never reads.
constexpr const char* DISK_FILLER = "disk-filler";
/// Only a disk of its own, as small as this, is filled: never the machine's.
constexpr unsigned long long MOST_FILLED = 256ull << 20;

unsigned long long FreeBytes(const std::filesystem::path& folder) {
    struct statvfs disk{};
    if (statvfs(folder.c_str(), &disk) != 0)
        throw CommandFailed("cannot tell how full the disk of " + folder.string() + " is");
    return static_cast<unsigned long long>(disk.f_bavail) * disk.f_frsize;
}

/// Fills the data folder's disk until `left` bytes are free, as a disk that other programs fill while the game plays.
void FillDisk(const std::filesystem::path& folder, unsigned long long left) {
    if (FreeBytes(folder) > MOST_FILLED)
        throw CommandFailed(folder.string() + " is not on a small disk of its own, so it is not filled");
    const std::filesystem::path filler = folder / DISK_FILLER;
    const int handle = open(filler.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (handle < 0)
        throw CommandFailed("cannot make " + filler.string());
    const std::string block(1 << 16, '\0');
    for (std::size_t size = block.size(); size > 0;) {
        const ssize_t written = write(handle, block.data(), size);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            size /= 2;
    }
    const off_t filled = lseek(handle, 0, SEEK_END);
    const bool freed =
        left == 0 || ftruncate(handle, filled > static_cast<off_t>(left) ? filled - static_cast<off_t>(left) : 0) == 0;
    close(handle);
    if (!freed)
        throw CommandFailed("cannot free space in " + filler.string());
}

const Command DISK("disk full [KILOBYTES]|free", 1, 2, [](Driver&, Arguments words) {
    const std::filesystem::path folder = Paths::Data();
    if (words[0].text == "free")
        Files::Remove(folder / DISK_FILLER);
    else if (words[0].text == "full")
        FillDisk(folder, words.size() > 1 ? static_cast<unsigned long long>(words[1].AsNumber() * 1024) : 0);
    else
        throw CommandFailed("disk full or disk free");
});

} // namespace

void MakeSaveWritable(const std::filesystem::path& folder) {
    try {
        MakeReadOnly(folder, false);
    } catch (const CommandFailed&) {
        // A file system that cannot make the folder read-only has left it as it was.
    }
    try {
        MakeSaveReadOnly(folder, false);
    } catch (const CommandFailed&) {
        // A file system that cannot make the save read-only has left it as it was.
    }
}
} // namespace zorbel::driver
