// Commands on the saved game's file itself, as a tester who takes away the game's right to write it.
#include "driver/Driver.h"
#include "platform/storage/Files.h"
#include "platform/storage/Paths.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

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

} // namespace

void MakeSaveWritable(const std::filesystem::path& folder) {
    try {
        MakeSaveReadOnly(folder, false);
    } catch (const CommandFailed&) {
        // A file system that cannot make the save read-only has left it as it was.
    }
}
} // namespace zorbel::driver
