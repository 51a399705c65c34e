#include "support/SmallDisk.h"

#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <system_error>

namespace zorbel::test {
namespace {

constexpr const char* FILLER = "disk-filler";

} // namespace

SmallDisk::SmallDisk(std::filesystem::path folder, std::size_t kilobytes) : folder(std::move(folder)) {
    std::filesystem::create_directories(this->folder);
    const std::string options = "size=" + std::to_string(kilobytes) + "k,mode=0755";
    isMounted =
        kilobytes > 0 && mount("tmpfs", this->folder.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, options.c_str()) == 0;
}

SmallDisk::~SmallDisk() {
    if (isMounted)
        umount2(folder.c_str(), MNT_DETACH);
    std::error_code error;
    std::filesystem::remove_all(folder, error);
}

void SmallDisk::Fill(std::size_t kilobytesLeft) const {
    if (!isMounted)
        return;
    const std::filesystem::path filler = folder / FILLER;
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
    std::filesystem::remove(folder / FILLER, error);
}

} // namespace zorbel::test
