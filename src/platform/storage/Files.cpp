#include "platform/storage/Files.h"

#include "platform/storage/Paths.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>
#include <thread>
#include <utility>

namespace zorbel::Files {
namespace {

namespace fs = std::filesystem;

constexpr int CREATE_ANEW = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
// Opening a pipe or a device planted in a file's place would wait for its other end, which may never come; without
// waiting, the opening either fails or gives a handle that is then found not to be a plain file.
constexpr int ADD_TO_END = O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
constexpr int READ_NOW = O_RDONLY | O_NONBLOCK | O_CLOEXEC;

/// What the last failure of this thread's writes was.
thread_local int lastFailure = 0;

/// Notes what the system answered, and answers false.
bool Failed(int error = errno) {
    lastFailure = error;
    return false;
}

/// Opens a file that this call has made, so that a link planted under its name is never followed and a file already
/// there is never written into. Whatever held the name before, left by a write cut short or put there by someone else,
/// is taken away; a link goes, and what it leads to stays as it was.
int CreateAnew(const fs::path& file) {
    const int handle = open(file.c_str(), CREATE_ANEW, 0666);
    if (handle >= 0 || errno != EEXIST)
        return handle;
    std::error_code error;
    if (fs::is_directory(fs::symlink_status(file, error)) || !fs::remove(file, error))
        return -1;
    return open(file.c_str(), CREATE_ANEW, 0666);
}

/// Closes a handle on a thread of its own. Where it held the last of a file that lost its name, closing it frees the
/// file's blocks, and a file system that discards what it frees waits for the disk to do so, which no frame may.
void CloseAside(int handle) {
    if (handle < 0)
        return;
    try {
        std::thread([handle] { close(handle); }).detach();
    } catch (const std::system_error&) {
        close(handle);
    }
}

/// A plain file with no other name, which only this folder can reach.
bool IsOwnFile(int handle) {
    struct stat status{};
    return fstat(handle, &status) == 0 && S_ISREG(status.st_mode) && status.st_nlink == 1;
}

bool ReadAll(int handle, std::string& bytes) {
    char buffer[1 << 16];
    for (;;) {
        const ssize_t got = read(handle, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return got == 0;
        bytes.append(buffer, static_cast<std::size_t>(got));
    }
}

/// Answers how many of the bytes were written.
std::size_t WriteSome(int handle, std::string_view bytes) {
    const std::size_t size = bytes.size();
    while (!bytes.empty()) {
        const ssize_t written = write(handle, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            // Nothing written without a failure: the disk has no room left.
            Failed(written < 0 ? errno : ENOSPC);
            break;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return size - bytes.size();
}

bool WriteAll(int handle, std::string_view bytes) {
    return WriteSome(handle, bytes) == bytes.size();
}

} // namespace

bool Exists(const fs::path& path) {
    std::error_code error;
    return fs::exists(path, error);
}

bool IsPlainFile(const fs::path& path) {
    std::error_code error;
    return fs::is_regular_file(fs::symlink_status(path, error));
}

std::optional<std::string> Read(const fs::path& path) {
    const int handle = open(path.c_str(), READ_NOW);
    if (handle < 0)
        return std::nullopt;
    struct stat status{};
    std::string bytes;
    bool whole = fstat(handle, &status) == 0 && S_ISREG(status.st_mode);
    if (whole) {
        bytes.reserve(static_cast<std::size_t>(status.st_size));
        whole = ReadAll(handle, bytes);
    }
    close(handle);
    return whole ? std::optional(std::move(bytes)) : std::nullopt;
}

bool LeadsOut(const fs::path& path) {
    const fs::path data = Paths::Data();
    const fs::path within = path.lexically_normal().lexically_relative(data.lexically_normal());
    if (within.empty() || *within.begin() == "..")
        return false;
    // The folders on the way, whichever exist: the rest are made as folders of their own.
    fs::path folder = data;
    for (const fs::path& part : within.parent_path()) {
        folder /= part;
        std::error_code error;
        const fs::file_status status = fs::symlink_status(folder, error);
        if (!fs::exists(status))
            return false;
        if (!fs::is_directory(status))
            return true;
    }
    return false;
}

namespace {

/// The part file is written, synced too when `durable`, and renamed over the file.
bool Replace(const fs::path& path, std::string_view bytes, bool durable) {
    if (LeadsOut(path))
        return Failed(ELOOP);
    std::error_code error;
    fs::create_directories(path.parent_path(), error);
    const fs::path partial = path.string() + ".part";
    const int handle = CreateAnew(partial);
    if (handle < 0)
        return Failed();
    const bool written = WriteAll(handle, bytes) && (!durable || fsync(handle) == 0 || Failed());
    const bool closed = close(handle) == 0 || Failed();
    if (written && closed) {
        // What the rename replaces is let go of aside, rather than freed in the rename.
        const int replaced = open(path.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC);
        // A link that stands at the path itself is replaced, not written through.
        fs::rename(partial, path, error);
        CloseAside(replaced);
        if (!error)
            return !durable || SyncFolder(path.parent_path()) || Failed();
        Failed(error.value());
    }
    fs::remove(partial, error);
    return false;
}

} // namespace

bool Write(const fs::path& path, std::string_view bytes) {
    return Replace(path, bytes, false);
}

bool WriteDurably(const fs::path& path, std::string_view bytes) {
    return Replace(path, bytes, true);
}

bool SyncFolder(const fs::path& folder) {
    const int handle = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle < 0)
        return false;
    const bool synced = fsync(handle) == 0;
    close(handle);
    return synced;
}

bool Append(const fs::path& path, std::string_view bytes) {
    if (LeadsOut(path))
        return Failed(ELOOP);
    std::error_code error;
    fs::create_directories(path.parent_path(), error);
    int handle = open(path.c_str(), ADD_TO_END, 0666);
    if (handle >= 0 && !IsOwnFile(handle)) {
        // A second name of a file elsewhere, or a pipe that someone reads: the name is taken away and the file made
        // anew, as a link is.
        close(handle);
        handle = CreateAnew(path);
    } else if (handle < 0 && (errno == ELOOP || errno == ENXIO)) {
        // A link, or a pipe that no one reads.
        handle = CreateAnew(path);
    }
    if (handle < 0)
        return Failed();
    const bool written = WriteAll(handle, bytes);
    return (close(handle) == 0 || Failed()) && written;
}

NewFile::NewFile(const fs::path& path) {
    if (LeadsOut(path)) {
        Failed(ELOOP);
        return;
    }
    std::error_code error;
    fs::create_directories(path.parent_path(), error);
    handle = CreateAnew(path);
    if (handle < 0)
        Failed();
}

NewFile::NewFile(NewFile&& other) noexcept
    : handle(std::exchange(other.handle, -1)), size(std::exchange(other.size, 0)) {}

NewFile& NewFile::operator=(NewFile&& other) noexcept {
    if (this != &other) {
        if (handle >= 0)
            close(handle);
        handle = std::exchange(other.handle, -1);
        size = std::exchange(other.size, 0);
    }
    return *this;
}

NewFile::~NewFile() {
    if (handle >= 0)
        close(handle);
}

std::size_t NewFile::Add(std::string_view bytes) {
    if (handle < 0)
        return 0;
    const std::size_t written = WriteSome(handle, bytes);
    size += written;
    return written;
}

bool Move(const fs::path& from, const fs::path& to) {
    if (LeadsOut(from) || LeadsOut(to))
        return false;
    std::error_code error;
    fs::rename(from, to, error);
    return !error;
}

std::string LastFailure() {
    if (lastFailure == ENOSPC || lastFailure == EDQUOT)
        return "the disk is full";
    return std::strerror(lastFailure);
}

bool Remove(const fs::path& path) {
    if (LeadsOut(path))
        return false;
    std::error_code error;
    fs::remove_all(path, error);
    return !error;
}

} // namespace zorbel::Files
