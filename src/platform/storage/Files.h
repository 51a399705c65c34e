#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

/// Whole files as bytes. Nothing here throws: a failure is answered with nothing or false.
///
/// Within the data folder, nothing is written, added to or moved through a folder on the way that is a link: the link
/// could lead anywhere, so such a path is refused as a whole, and what it leads to is left alone.
namespace zorbel::Files {

bool Exists(const std::filesystem::path& path);
/// A file of its own at the path: not a link, a folder, a pipe or a device.
bool IsPlainFile(const std::filesystem::path& path);
/// Nothing for anything but a plain file, or a link to one: a pipe or a device planted in a file's place is never
/// waited on.
std::optional<std::string> Read(const std::filesystem::path& path);
/// Makes the folders on the way and replaces the file in one step, so a reader never finds half of it. The bytes go
/// into a file of its own making beside it, never through a link or into a file already there, so a link planted at the
/// path or beside it is replaced and what it leads to is left alone.
bool Write(const std::filesystem::path& path, std::string_view bytes);
/// As `Write`, and true only once the bytes are on the disk: the part file is synced before it is renamed and the
/// folder after, so that a power cut leaves the old file or the new one, never neither. For what holds a payment; it
/// waits for the disk, so never in a frame of play for anything else.
bool WriteDurably(const std::filesystem::path& path, std::string_view bytes);
/// Waits until the folder's names, such as a file just renamed in it, are on the disk.
bool SyncFolder(const std::filesystem::path& folder);
/// Adds the bytes at the end of the file, making it and the folders on the way when they are missing. A link planted at
/// the path, or a second name of another file, is replaced by a file of its own and never written through.
bool Append(const std::filesystem::path& path, std::string_view bytes);
/// A file of this one's own making, open to be written from its start and closed when it goes. Whatever stood at the
/// path, a file, a link or a pipe, is taken away first, as `Write` takes it from its part file, so nothing is written
/// through a link or waited on; where a folder stands, or the path leads out, no file is made.
class NewFile {
public:
    NewFile() = default;
    explicit NewFile(const std::filesystem::path& path);
    NewFile(NewFile&& other) noexcept;
    NewFile& operator=(NewFile&& other) noexcept;
    ~NewFile();

    bool IsOpen() const { return handle >= 0; }
    /// Answers how many of the bytes were written: all, or those that fitted when the disk filled up.
    std::size_t Add(std::string_view bytes);
    /// What has been written so far.
    std::uintmax_t Size() const { return size; }

private:
    int handle = -1;
    std::uintmax_t size = 0;
};

/// Renames a file or a folder in one step, replacing whatever stands under the new name.
bool Move(const std::filesystem::path& from, const std::filesystem::path& to);
/// Whether the path lies in the data folder behind a folder on the way that is not a folder of its own.
bool LeadsOut(const std::filesystem::path& path);
/// Removes a file, or a folder with all that it holds. True when nothing is left.
bool Remove(const std::filesystem::path& path);

/// Why the last write, addition or new file of this thread failed, in words for the player: "the disk is full" where
/// it was, else the system's words.
std::string LastFailure();

} // namespace zorbel::Files
