#include "support/SmallDisk.h"

#include "support/DiskBudget.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <linux/capability.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fmt/format.h>

#include <cerrno>
#include <cstdlib>
#include <string>
#include <system_error>

namespace zorbel::test {
namespace {

namespace fs = std::filesystem;

constexpr const char* FILLER = "disk-filler";

/// Whether this process lives in the user and mount namespace that it made for its disks, where it may mount them.
bool isInOwnNamespace = false;

/// The kind that the environment allows at most.
SmallDisk::Kind BestAllowed() {
    const char* allowed = std::getenv("ZORBEL_SMALL_DISK");
    const std::string_view kind = allowed ? allowed : "";
    return kind == "budget"      ? SmallDisk::Kind::Budget
           : kind == "namespace" ? SmallDisk::Kind::InANamespace
                                 : SmallDisk::Kind::Mounted;
}

bool MountAt(const fs::path& folder, std::size_t kilobytes) {
    const std::string options = "size=" + std::to_string(kilobytes) + "k,mode=0755";
    return mount("tmpfs", folder.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, options.c_str()) == 0;
}

bool IsAlone() {
    std::error_code error;
    int threads = 0;
    for (auto each = fs::directory_iterator("/proc/self/task", error); !error && each != fs::directory_iterator();
         each.increment(error))
        ++threads;
    return !error && threads == 1;
}

bool WriteTo(const std::string& file, const std::string& text) {
    const int handle = open(file.c_str(), O_WRONLY | O_CLOEXEC);
    const bool written = handle >= 0 && write(handle, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    if (handle >= 0)
        close(handle);
    return written;
}

/// Raises this process's effective capabilities to those it holds in its own namespace, or lowers them to none, so
/// that file modes bind it as they bind any player but while it mounts.
bool SetCapable(bool capable) {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3] = {};
    if (syscall(SYS_capget, &header, data) != 0)
        return false;
    for (auto& each : data)
        each.effective = capable ? each.permitted : 0;
    return syscall(SYS_capset, &header, data) == 0;
}

/// Moves this process into a user and mount namespace of its own, where it may mount a tmpfs, as the kernel lets an
/// ordinary user. Its users are those it had: root maps them all, so that it may still become another; anyone else
/// maps only itself. Only a process of one thread may move, and only once.
bool EnterOwnNamespace() {
    if (isInOwnNamespace)
        return true;
    if (!IsAlone())
        return false;
    const bool isRoot = geteuid() == 0;
    const std::string users = isRoot ? "0 0 4294967295" : fmt::format("{0} {0} 1", geteuid());
    const std::string groups = isRoot ? "0 0 4294967295" : fmt::format("{0} {0} 1", getegid());
    const std::string own = fmt::format("/proc/{}/", getpid());
    int moved[2];
    if (pipe2(moved, O_CLOEXEC) != 0)
        return false;
    // The maps are written from the namespace left behind, as only there may root map every user.
    const pid_t mapper = fork();
    if (mapper == 0) {
        close(moved[1]);
        char byte = 0;
        const bool mapped = read(moved[0], &byte, 1) == 1 && (isRoot || WriteTo(own + "setgroups", "deny")) &&
                            WriteTo(own + "uid_map", users) && WriteTo(own + "gid_map", groups);
        _exit(mapped ? 0 : 1);
    }
    close(moved[0]);
    const bool isMoved = mapper > 0 && unshare(CLONE_NEWUSER | CLONE_NEWNS) == 0;
    if (isMoved)
        (void)!write(moved[1], "1", 1);
    close(moved[1]);
    int status = 0;
    if (mapper > 0)
        waitpid(mapper, &status, 0);
    if (!isMoved)
        return false;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error("this process moved into a namespace of its own, but its users could not be mapped");
    // What is mounted here stays here.
    mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr);
    isInOwnNamespace = true;
    return true;
}

bool MountInOwnNamespace(const fs::path& folder, std::size_t kilobytes) {
    if (!EnterOwnNamespace())
        return false;
    const bool isRoot = geteuid() == 0;
    if (!isRoot)
        SetCapable(true);
    const bool mounted = MountAt(folder, kilobytes);
    if (!isRoot)
        SetCapable(false);
    return mounted;
}

/// The library of the budget, which this program is linked with and the programs it starts load.
std::string BudgetLibrary() {
    Dl_info found{};
    if (dladdr(reinterpret_cast<void*>(&zorbel_set_disk_budget), &found) == 0 || !found.dli_fname)
        throw std::runtime_error("cannot tell where the library of the disk's budget is");
    return fs::canonical(found.dli_fname).string();
}

} // namespace

std::string_view NameOf(SmallDisk::Kind kind) {
    switch (kind) {
    case SmallDisk::Kind::Folder: return "a folder of the tests' disk";
    case SmallDisk::Kind::Mounted: return "a tmpfs mounted there";
    case SmallDisk::Kind::InANamespace: return "a tmpfs mounted in a user and mount namespace of the tests' own";
    case SmallDisk::Kind::Budget:
        return "a budget of the bytes of its files, past which the C library's writes answer ENOSPC";
    }
    return "?";
}

SmallDisk::SmallDisk(fs::path folder, std::size_t kilobytes) : folder(std::move(folder)), kilobytes(kilobytes) {
    fs::create_directories(this->folder);
    if (kilobytes == 0)
        return;
    const Kind allowed = BestAllowed();
    if (allowed <= Kind::Mounted && MountAt(this->folder, kilobytes))
        kind = Kind::Mounted;
    else if (allowed <= Kind::InANamespace && MountInOwnNamespace(this->folder, kilobytes))
        kind = Kind::InANamespace;
    else {
        zorbel_set_disk_budget(this->folder.c_str(), kilobytes * 1024ull);
        kind = Kind::Budget;
    }
    fmt::print("The small disk of {} KB at {} is {}\n", kilobytes, this->folder.string(), NameOf(kind));
}

SmallDisk::~SmallDisk() {
    if (kind == Kind::Budget)
        zorbel_set_disk_budget(nullptr, 0);
    const bool isCapable = kind == Kind::InANamespace && geteuid() != 0;
    if (isCapable)
        SetCapable(true);
    if (kind == Kind::Mounted || kind == Kind::InANamespace)
        umount2(folder.c_str(), MNT_DETACH);
    if (isCapable)
        SetCapable(false);
    std::error_code error;
    fs::remove_all(folder, error);
}

std::string SmallDisk::Environment() const {
    if (kind != Kind::Budget)
        return "";
    return fmt::format("LD_PRELOAD='{}' {}='{}:{}' ", BudgetLibrary(), ZORBEL_DISK_BUDGET, kilobytes * 1024ull,
                       fs::canonical(folder).string());
}

void SmallDisk::Fill(std::size_t kilobytesLeft) const {
    if (kind == Kind::Folder)
        return;
    const fs::path filler = folder / FILLER;
    const int handle = open(filler.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    const std::string block(1 << 12, '\0');
    for (;;) {
        const ssize_t written = write(handle, block.data(), block.size());
        if (written <= 0 && !(written < 0 && errno == EINTR))
            break;
    }
    const off_t filled = lseek(handle, 0, SEEK_END);
    const auto left = static_cast<off_t>(kilobytesLeft * 1024);
    const bool freed = ftruncate(handle, filled > left ? filled - left : 0) == 0;
    close(handle);
    if (!freed)
        throw std::system_error(errno, std::generic_category(), "cannot free room on " + folder.string());
}

void SmallDisk::Free() const {
    std::error_code error;
    fs::remove(folder / FILLER, error);
}

} // namespace zorbel::test
