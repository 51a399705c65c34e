#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace zorbel::test {

/// A disk of its own, as small as asked, at a folder, that fills up: the best that this machine allows the tests. A
/// tmpfs mounted there where they may mount one; otherwise a tmpfs in a user and mount namespace of this process's own,
/// where the kernel lets an ordinary user make one; otherwise a budget of the folder's bytes, past which the C
/// library's writes of every file below it answer ENOSPC, the database's as well as the game's (`DiskBudget`). The
/// environment's ZORBEL_SMALL_DISK ("namespace" or "budget") forbids the kinds above the one it names, so that each
/// can be tried. Taken away when it goes, with all that it holds. Of no size, it is only a folder.
class SmallDisk {
public:
    enum class Kind { Folder, Mounted, InANamespace, Budget };

    SmallDisk(std::filesystem::path folder, std::size_t kilobytes);
    ~SmallDisk();
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    Kind Which() const { return kind; }
    const std::filesystem::path& Folder() const { return folder; }

    /// What a command that this process starts must be given in its environment to see the same disk, as a shell's
    /// words to put before it: the budget, for the others are disks of the file system itself.
    std::string Environment() const;

    /// Fills it until `kilobytesLeft` are free, with a file beside whatever it holds.
    void Fill(std::size_t kilobytesLeft = 0) const;
    void Free() const;

private:
    std::filesystem::path folder;
    std::size_t kilobytes = 0;
    Kind kind = Kind::Folder;
};

/// How the tests' log names the kind.
std::string_view NameOf(SmallDisk::Kind kind);

} // namespace zorbel::test
