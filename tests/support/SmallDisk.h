#pragma once

#include <cstddef>
#include <filesystem>

namespace zorbel::test {

/// A disk of its own, as small as asked, at a folder: a real file system that fills up, where the tests may mount one.
/// Taken away when it goes, with all that it holds. Of no size, it is only a folder.
class SmallDisk {
public:
    SmallDisk(std::filesystem::path folder, std::size_t kilobytes);
    ~SmallDisk();
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool IsMounted() const { return isMounted; }
    const std::filesystem::path& Folder() const { return folder; }

    /// Fills it until `kilobytesLeft` are free, with a file beside whatever it holds.
    void Fill(std::size_t kilobytesLeft = 0) const;
    void Free() const;

private:
    std::filesystem::path folder;
    bool isMounted = false;
};

} // namespace zorbel::test
