// A full disk where the tests may mount none: the calls of the C library that make a file grow answer ENOSPC once the
// files of one folder take a budget of bytes, as a disk that size would, and go through again once some are taken away.
// It lies below everything that writes, the game's own files and the database's alike, for it stands in for those calls
// themselves: linked into the tests before the C library, and loaded into the programs that they start with
// LD_PRELOAD, which then read the budget from ZORBEL_DISK_BUDGET ("BYTES:FOLDER"). What the folder takes is counted
// anew at each write from the files it holds, so that every process that writes it sees the same disk.
#include "support/DiskBudget.h"

#include <dirent.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/uio.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>

namespace {

/// What a small disk allocates a file in.
constexpr unsigned long long BLOCK = 4096;

unsigned long long RoundedUp(unsigned long long bytes) {
    return (bytes + BLOCK - 1) / BLOCK * BLOCK;
}

/// The folder held to a budget, as its whole path, and the bytes that its files may take.
struct Budget {
    std::atomic<bool> isSet{false};
    char folder[PATH_MAX] = {};
    std::size_t length = 0;
    unsigned long long bytes = 0;
    /// One write is weighed against the room at a time.
    std::mutex weighing;
};

Budget& TheBudget() {
    static Budget budget;
    return budget;
}

/// The C library's own function of that name, which the one here stands in for.
template <class Function>
Function* Real(const char* name) {
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

bool IsInFolder(const char* path) {
    const Budget& budget = TheBudget();
    return std::strncmp(path, budget.folder, budget.length) == 0 &&
           (path[budget.length] == '/' || path[budget.length] == '\0');
}

bool IsInFolder(int handle) {
    char link[64], path[PATH_MAX];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", handle);
    const ssize_t length = readlink(link, path, sizeof path - 1);
    if (length <= 0)
        return false;
    path[length] = '\0';
    return IsInFolder(path);
}

/// The inodes already counted, so that a file of two names takes its room once.
struct Counted {
    static constexpr std::size_t MOST = 4096;
    ino_t inodes[MOST];
    std::size_t count = 0;

    bool Add(ino_t inode) {
        if (std::find(inodes, inodes + count, inode) != inodes + count)
            return false;
        if (count < MOST)
            inodes[count++] = inode;
        return true;
    }
};

/// What the files below a folder take of the disk: their blocks, of which a file full of holes takes fewer.
unsigned long long Taken(int folder, Counted& counted) {
    DIR* entries = fdopendir(folder);
    if (!entries) {
        close(folder);
        return 0;
    }
    unsigned long long taken = 0;
    while (const dirent* entry = readdir(entries)) {
        if (std::strcmp(entry->d_name, ".") == 0 || std::strcmp(entry->d_name, "..") == 0)
            continue;
        struct stat status{};
        if (fstatat(dirfd(entries), entry->d_name, &status, AT_SYMLINK_NOFOLLOW) != 0)
            continue;
        if (S_ISDIR(status.st_mode)) {
            const int inner = openat(dirfd(entries), entry->d_name, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            if (inner >= 0)
                taken += Taken(inner, counted);
        } else if (S_ISREG(status.st_mode) && counted.Add(status.st_ino)) {
            taken += std::min(RoundedUp(static_cast<unsigned long long>(status.st_size)),
                              static_cast<unsigned long long>(status.st_blocks) * 512);
        }
    }
    closedir(entries);
    return taken;
}

unsigned long long Room() {
    const Budget& budget = TheBudget();
    const int folder = open(budget.folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    static thread_local Counted counted;
    counted.count = 0;
    const unsigned long long taken = folder >= 0 ? Taken(folder, counted) : 0;
    return budget.bytes > taken ? budget.bytes - taken : 0;
}

/// Where a write that names no offset goes.
constexpr long long AT_THE_POSITION = -1;

/// How many bytes of a write fit, with the budget held until the write is done, so that no other takes the same room.
struct Weighed {
    std::unique_lock<std::mutex> hold;
    std::size_t fits = 0;
};

/// How many of `length` bytes written at `offset` (the end of the file where it adds to it) fit on the disk: all of
/// them where no budget holds the file, or where they fall within what it already takes.
Weighed Weigh(int handle, long long offset, std::size_t length) {
    Budget& budget = TheBudget();
    if (!budget.isSet.load(std::memory_order_acquire) || length == 0 || !IsInFolder(handle))
        return {{}, length};
    std::unique_lock hold(budget.weighing);
    struct stat status{};
    if (fstat(handle, &status) != 0 || !S_ISREG(status.st_mode))
        return {{}, length};
    const auto size = static_cast<unsigned long long>(status.st_size);
    if ((fcntl(handle, F_GETFL) & O_APPEND) != 0)
        offset = static_cast<long long>(size);
    else if (offset == AT_THE_POSITION)
        offset = lseek(handle, 0, SEEK_CUR);
    // The file may grow as far as the blocks it has and the room that is left.
    const unsigned long long reach = RoundedUp(size) + Room();
    const auto from = static_cast<unsigned long long>(std::max(offset, 0LL));
    const std::size_t fits =
        from >= reach ? 0 : static_cast<std::size_t>(std::min<unsigned long long>(length, reach - from));
    return {std::move(hold), fits};
}

/// Answers as a full disk does: what fits is written, and nothing at all is ENOSPC.
template <class Write>
ssize_t WriteWhatFits(int handle, long long offset, std::size_t length, const Write& write) {
    const Weighed weighed = Weigh(handle, offset, length);
    if (length > 0 && weighed.fits == 0) {
        errno = ENOSPC;
        return -1;
    }
    return write(weighed.fits);
}

/// For a call that takes room for the file and writes nothing, as `fallocate` does: all of it or ENOSPC.
bool Fits(int handle, long long offset, long long length) {
    if (length <= 0)
        return true;
    return Weigh(handle, offset, static_cast<std::size_t>(length)).fits == static_cast<std::size_t>(length);
}

/// `fallocate`, which takes room only in its plain mode: all of it or ENOSPC.
template <class Offset>
int TakeRoom(int (*real)(int, int, Offset, Offset), int handle, int mode, Offset offset, Offset length) {
    if (mode == 0 && !Fits(handle, offset, length)) {
        errno = ENOSPC;
        return -1;
    }
    return real(handle, mode, offset, length);
}

/// The disk of a folder held to its budget seen as that small.
void TellRoom(struct statvfs* disk) {
    const unsigned long long room = Room();
    disk->f_bsize = disk->f_frsize = BLOCK;
    disk->f_blocks = TheBudget().bytes / BLOCK;
    disk->f_bfree = disk->f_bavail = room / BLOCK;
}

bool IsHeld(const char* path) {
    char whole[PATH_MAX];
    return TheBudget().isSet.load(std::memory_order_acquire) && realpath(path, whole) && IsInFolder(whole);
}

/// Programs started with the budget in their environment hold to it from their first write.
__attribute__((constructor)) void TakeTheBudgetOfTheEnvironment() {
    const char* told = std::getenv(ZORBEL_DISK_BUDGET);
    if (!told)
        return;
    char* folder = nullptr;
    const unsigned long long bytes = std::strtoull(told, &folder, 10);
    if (folder && *folder == ':')
        zorbel_set_disk_budget(folder + 1, bytes);
}

} // namespace

extern "C" {

void zorbel_set_disk_budget(const char* folder, unsigned long long bytes) {
    Budget& budget = TheBudget();
    const std::lock_guard hold(budget.weighing);
    budget.isSet.store(false, std::memory_order_release);
    if (!folder || bytes == 0 || !realpath(folder, budget.folder))
        return;
    budget.length = std::strlen(budget.folder);
    budget.bytes = bytes;
    budget.isSet.store(true, std::memory_order_release);
}

ssize_t write(int handle, const void* bytes, size_t length) {
    static auto* real = Real<ssize_t(int, const void*, size_t)>("write");
    return WriteWhatFits(handle, AT_THE_POSITION, length, [&](std::size_t fits) { return real(handle, bytes, fits); });
}

ssize_t pwrite(int handle, const void* bytes, size_t length, off_t offset) {
    static auto* real = Real<ssize_t(int, const void*, size_t, off_t)>("pwrite");
    return WriteWhatFits(handle, offset, length, [&](std::size_t fits) { return real(handle, bytes, fits, offset); });
}

ssize_t pwrite64(int handle, const void* bytes, size_t length, off64_t offset) {
    static auto* real = Real<ssize_t(int, const void*, size_t, off64_t)>("pwrite64");
    return WriteWhatFits(handle, offset, length, [&](std::size_t fits) { return real(handle, bytes, fits, offset); });
}

ssize_t writev(int handle, const struct iovec* parts, int count) {
    static auto* real = Real<ssize_t(int, const struct iovec*, int)>("writev");
    std::size_t length = 0;
    for (int part = 0; part < count; ++part)
        length += parts[part].iov_len;
    return WriteWhatFits(handle, AT_THE_POSITION, length, [&](std::size_t fits) -> ssize_t {
        if (fits == length)
            return real(handle, parts, count);
        // Only the first of the parts that fit, which a full disk may answer as well as a part of them.
        int fitting = 0;
        for (std::size_t sum = 0; fitting < count && sum + parts[fitting].iov_len <= fits; ++fitting)
            sum += parts[fitting].iov_len;
        if (fitting == 0) {
            errno = ENOSPC;
            return -1;
        }
        return real(handle, parts, fitting);
    });
}

int fallocate(int handle, int mode, off_t offset, off_t length) {
    static auto* real = Real<int(int, int, off_t, off_t)>("fallocate");
    return TakeRoom(real, handle, mode, offset, length);
}

int fallocate64(int handle, int mode, off64_t offset, off64_t length) {
    static auto* real = Real<int(int, int, off64_t, off64_t)>("fallocate64");
    return TakeRoom(real, handle, mode, offset, length);
}

int posix_fallocate(int handle, off_t offset, off_t length) {
    static auto* real = Real<int(int, off_t, off_t)>("posix_fallocate");
    return Fits(handle, offset, length) ? real(handle, offset, length) : ENOSPC;
}

int posix_fallocate64(int handle, off64_t offset, off64_t length) {
    static auto* real = Real<int(int, off64_t, off64_t)>("posix_fallocate64");
    return Fits(handle, offset, length) ? real(handle, offset, length) : ENOSPC;
}

int statvfs(const char* path, struct statvfs* disk) {
    static auto* real = Real<int(const char*, struct statvfs*)>("statvfs");
    const int result = real(path, disk);
    if (result == 0 && IsHeld(path))
        TellRoom(disk);
    return result;
}

int statvfs64(const char* path, struct statvfs64* disk) {
    static auto* real = Real<int(const char*, struct statvfs64*)>("statvfs64");
    const int result = real(path, disk);
    if (result == 0 && IsHeld(path))
        TellRoom(reinterpret_cast<struct statvfs*>(disk));
    return result;
}

} // extern "C"
