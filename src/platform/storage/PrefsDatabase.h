#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <variant>

struct sqlite3;

namespace zorbel {

/// The file behind Prefs: one SQLite table of keys and values. Every failure throws.
class PrefsDatabase {
public:
    using Entry = std::variant<std::int64_t, bool, std::string>;
    using Entries = std::map<std::string, Entry, std::less<>>;
    using Keys = std::set<std::string, std::less<>>;

    /// The file's content is broken, as opposed to the file being out of reach.
    struct Damaged : std::runtime_error {
        using runtime_error::runtime_error;
    };
    /// The disk has no room for what is written.
    struct DiskFull : std::runtime_error {
        using runtime_error::runtime_error;
    };
    /// The save's own thread was moving the journal into the file at that moment: the write can be made again at once.
    struct Busy : std::runtime_error {
        using runtime_error::runtime_error;
    };
    /// A file of the save, or its folder, cannot be written: the message names it and says why.
    struct Unwritable : std::runtime_error {
        using runtime_error::runtime_error;
    };

    /// Writes a whole new file, which takes the place of any other only once it is complete.
    static void Create(const std::filesystem::path& file, const Entries& entries);
    /// Renames a file together with its journal.
    static void Move(const std::filesystem::path& from, const std::filesystem::path& to);

    /// Reads the whole of a file that `Create` wrote and nothing writes through, as it stands: opened only to be read,
    /// as a file that does not change, so that it takes no journal, reads in a folder that cannot be written and is
    /// left as it was. Throws as an opening does.
    static Entries ReadAsCreated(const std::filesystem::path& file);

    explicit PrefsDatabase(const std::filesystem::path& file);
    ~PrefsDatabase();

    Entries ReadAll();
    /// Brings the given keys in line with `entries`, and writes `besides` with them, all or none. It never waits for a
    /// lock, as an opening and a reading do for a moment: it throws Busy.
    void Write(const Entries& entries, const Keys& keys, const Entries& besides = {});
    /// Opened only to be read, as a file that could not be written when it was opened is, and so for as long as it is
    /// open.
    bool IsReadOnly() const;
    /// The pages that the journal holds after the last write. The writes never move them into the file themselves,
    /// which waits for the disk: that is `Checkpoint`'s work.
    int JournalPages() const { return journalPages; }

    /// Moves all that the journal of `file` holds into the file itself, and waits until the file is on the disk: the
    /// journal is synced before it is copied and the file after. It takes a connection of its own, so that another
    /// thread may run it while this one writes. Answers what kept it from moving all of it, or nothing.
    static std::optional<std::string> Checkpoint(const std::filesystem::path& file);

private:
    struct Closer {
        void operator()(sqlite3* handle) const;
    };

    /// Opens the file that `name` names, a path or, with SQLITE_OPEN_URI, an address.
    PrefsDatabase(const std::string& name, int flags);
    void Execute(const char* sql);
    /// Throws Damaged unless the file reads whole and its table is the one the game makes, which its statements can
    /// write.
    void RequireSound();
    void RequireTheGamesTable();
    struct Writing;
    void WriteKeys(Writing& writing, const Entries& entries, const Keys& keys);

    static int NoteJournal(void* database, sqlite3* connection, const char* name, int pages);

    std::unique_ptr<sqlite3, Closer> connection;
    int journalPages = 0;
    /// The statements of a write, prepared with the first one: a save is written in most frames that change it, and
    /// preparing them took as long as the rest of the write. Finalised before the connection closes.
    std::unique_ptr<Writing> writing;
};

} // namespace zorbel
