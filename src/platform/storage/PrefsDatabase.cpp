#include "platform/storage/PrefsDatabase.h"

#include "platform/core/Log.h"
#include "platform/storage/Files.h"

#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <string_view>
#include <thread>

namespace zorbel {
namespace {

namespace fs = std::filesystem;

constexpr const char* JOURNAL_SUFFIXES[] = {"-wal", "-shm", "-journal"};
/// How long an opening or a reading waits for a checkpoint that holds the file.
constexpr int BUSY_MILLISECONDS = 2000;

/// Throws what a failure was, in words for the player: a full disk by name, which the database may report only as a
/// fault of input and output, and the file that cannot be written, where the database says only that it is read-only.
[[noreturn]] void Fail(sqlite3* connection, int result) {
    const int system = sqlite3_system_errno(connection);
    if ((result & 0xff) == SQLITE_FULL || ((result & 0xff) == SQLITE_IOERR && (system == ENOSPC || system == EDQUOT)))
        throw PrefsDatabase::DiskFull("the disk is full");
    if ((result & 0xff) == SQLITE_BUSY)
        throw PrefsDatabase::Busy(sqlite3_errmsg(connection));
    if (const char* name = sqlite3_db_filename(connection, "main"); (result & 0xff) == SQLITE_READONLY && name) {
        const fs::path file = name;
        for (const fs::path& each : {file, fs::path(file.string() + "-wal"), fs::path(file.string() + "-shm")})
            if (Files::Exists(each) && access(each.c_str(), W_OK) != 0)
                throw PrefsDatabase::Unwritable(
                    fmt::format("{} cannot be written: {}", each.string(), std::strerror(errno)));
        if (access(file.parent_path().c_str(), W_OK) != 0)
            throw PrefsDatabase::Unwritable(
                fmt::format("{} cannot be written: {}", file.parent_path().string(), std::strerror(errno)));
    }
    throw std::runtime_error(sqlite3_errmsg(connection));
}

int Check(sqlite3* connection, int result) {
    if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE)
        return result;
    // Our statements are right, so a plain error means that the table is not there.
    if (result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR)
        throw PrefsDatabase::Damaged(sqlite3_errmsg(connection));
    Fail(connection, result);
}

void RemoveJournal(const fs::path& file) {
    for (const char* suffix : JOURNAL_SUFFIXES)
        Files::Remove(file.string() + suffix);
}

/// A plain file with no other name, which only this folder can reach.
bool IsOwnFile(const fs::path& file) {
    struct stat status{};
    return lstat(file.c_str(), &status) == 0 && S_ISREG(status.st_mode) && status.st_nlink == 1;
}

/// The database must be a file of its own: a link, or a second name of a file elsewhere, would lead its writes out of
/// the folder, and a pipe or a device would keep its first read waiting for ever.
const fs::path& RequireOwnFile(const fs::path& file) {
    if (!Files::IsPlainFile(file))
        throw PrefsDatabase::Damaged(file.string() + " is not a plain file");
    if (!IsOwnFile(file))
        throw PrefsDatabase::Damaged(file.string() + " is also the name of another file");
    return file;
}

/// The database, as `RequireOwnFile`, and its journals. A journal that is not a file of its own holds nothing of it, so
/// whatever stands under its name is taken away, as a new database's journal is; a link or a second name goes and what
/// it leads to stays. A journal of the game's own that cannot be written, as one made while the save could not be,
/// keeps every write from going through once it can: it is made anew as a file of the game's own with what it holds.
const fs::path& RequireOwnFiles(const fs::path& file) {
    RequireOwnFile(file);
    const bool saveIsWritable = access(file.c_str(), W_OK) == 0;
    for (const char* suffix : JOURNAL_SUFFIXES) {
        const fs::path journal = file.string() + suffix;
        std::error_code error;
        if (!fs::exists(fs::symlink_status(journal, error)))
            continue;
        if (!IsOwnFile(journal)) {
            Log::Warning("{} is not a file of the saved game's own, so it is taken away", journal.string());
            Files::Remove(journal);
        } else if (saveIsWritable && access(journal.c_str(), W_OK) != 0) {
            const std::string why = std::strerror(errno);
            const std::optional<std::string> held = Files::Read(journal);
            if (held && Files::Write(journal, *held))
                Log::Warning("{} could not be written ({}), so it is made anew with what it held", journal.string(),
                             why);
            else
                Log::Warning("{} cannot be written ({}) nor made anew", journal.string(), why);
        }
    }
    return file;
}

/// The address by which the database opens `file` as one that does not change while it is open: it then reads the file
/// alone, takes no lock and makes no journal beside it. Every byte of the path but the plainest is escaped, as the
/// address's own marks may stand in a folder's name.
std::string Unchanging(const fs::path& file) {
    std::string address = "file://";
    for (const unsigned char c : fs::absolute(file).string()) {
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
            std::string_view("/-._~").find(static_cast<char>(c)) != std::string_view::npos)
            address += static_cast<char>(c);
        else
            address += fmt::format("%{:02X}", c);
    }
    return address + "?immutable=1";
}

/// The table as the game makes it, column by column: name, type, whether it may be empty and its place in the key.
/// Another shape, as another program or version may leave, is damage: writes would fail or lose what they hold.
struct Column {
    std::string_view name, type;
    bool notNull;
    int keyPlace;
};
constexpr Column COLUMNS[] = {{"key", "TEXT", false, 1}, {"value", "", true, 0}, {"is_bool", "INTEGER", true, 0}};

class Statement {
public:
    Statement(sqlite3* connection, const char* sql) : connection(connection) {
        Check(connection, sqlite3_prepare_v2(connection, sql, -1, &statement, nullptr));
    }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement() { sqlite3_finalize(statement); }

    void Bind(int place, std::int64_t number) { Check(connection, sqlite3_bind_int64(statement, place, number)); }
    void Bind(int place, const std::string& text) {
        Check(connection, sqlite3_bind_text64(statement, place, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8));
    }

    bool NextRow() { return Check(connection, sqlite3_step(statement)) == SQLITE_ROW; }
    /// Ready to run again afterwards, even if it failed.
    void Run() {
        const int result = sqlite3_step(statement);
        sqlite3_reset(statement);
        Check(connection, result);
    }

    bool IsInteger(int column) const { return sqlite3_column_type(statement, column) == SQLITE_INTEGER; }
    std::int64_t Integer(int column) const { return sqlite3_column_int64(statement, column); }
    std::string Text(int column) const {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        return text ? std::string(text, sqlite3_column_bytes(statement, column)) : "";
    }

private:
    sqlite3* connection;
    sqlite3_stmt* statement = nullptr;
};

/// Begins the journal again from its start, once all that it held is in the save. The first write after that begins it
/// and syncs its new first page before it goes on, so the save's own thread makes that write at once, rather than
/// leave it to the next frame's, which would wait for the disk. Setting the save's version number to what it is makes
/// the least write that does; should it fail, nothing is lost, for all that the journal held is in the save already. A
/// frame that writes in between begins the journal itself, as it would without this.
void BeginJournalAgain(sqlite3* connection) {
    if (sqlite3_exec(connection, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK)
        return;
    bool written = false;
    sqlite3_stmt* version = nullptr;
    if (sqlite3_prepare_v2(connection, "PRAGMA user_version", -1, &version, nullptr) == SQLITE_OK &&
        sqlite3_step(version) == SQLITE_ROW) {
        const std::string again = fmt::format("PRAGMA user_version = {}", sqlite3_column_int64(version, 0));
        written = sqlite3_exec(connection, again.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
    }
    sqlite3_finalize(version);
    if (!written || sqlite3_exec(connection, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK)
        sqlite3_exec(connection, "ROLLBACK", nullptr, nullptr, nullptr);
}

} // namespace

struct PrefsDatabase::Writing {
    explicit Writing(sqlite3* connection)
        : begin(connection, "BEGIN IMMEDIATE"), commit(connection, "COMMIT"),
          put(connection, "INSERT OR REPLACE INTO prefs (key, value, is_bool) VALUES (?, ?, ?)"),
          remove(connection, "DELETE FROM prefs WHERE key = ?") {}

    Statement begin, commit, put, remove;
};

void PrefsDatabase::Closer::operator()(sqlite3* handle) const {
    sqlite3_close(handle);
}

PrefsDatabase::~PrefsDatabase() = default;

void PrefsDatabase::Create(const fs::path& file, const Entries& entries) {
    const fs::path partial = file.string() + ".part";
    Files::Remove(partial);
    RemoveJournal(partial);
    {
        PrefsDatabase database(partial, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
        Keys keys;
        for (const auto& [key, entry] : entries)
            keys.insert(key);
        // A file written once from start to end needs no pages held for reading again: with the database's own
        // cache of 2 MB, writing a career far on held that much more while it lasted.
        database.Execute("PRAGMA journal_mode = OFF; PRAGMA cache_size = -256; BEGIN;"
                         "CREATE TABLE prefs (key TEXT PRIMARY KEY, value NOT NULL, is_bool INTEGER NOT NULL)");
        Writing writing(database.connection.get());
        database.WriteKeys(writing, entries, keys);
        database.Execute("COMMIT");
    }
    Move(partial, file);
}

void PrefsDatabase::Move(const fs::path& from, const fs::path& to) {
    RemoveJournal(to);
    for (const char* suffix : JOURNAL_SUFFIXES)
        if (Files::Exists(from.string() + suffix) && !Files::Move(from.string() + suffix, to.string() + suffix))
            throw std::runtime_error(fmt::format("{}{} cannot be moved", from.string(), suffix));
    if (!Files::Move(from, to))
        throw std::runtime_error(fmt::format("{} cannot be moved to {}", from.string(), to.string()));
}

PrefsDatabase::Entries PrefsDatabase::ReadAsCreated(const fs::path& file) {
    // A journal would serve only a write, and the file is written whole before it takes its name, so that nothing
    // changes it while it is read but a hand from outside, which leaves it damaged at worst. A file that was opened as
    // the save is, as copies once were to be read, keeps its journal's mode, and would otherwise be read only with
    // the journal's index beside it, which a folder that cannot be written cannot take.
    PrefsDatabase database(Unchanging(RequireOwnFile(file)),
                           SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOFOLLOW);
    database.RequireSound();
    return database.ReadAll();
}

PrefsDatabase::PrefsDatabase(const fs::path& file) : PrefsDatabase(RequireOwnFiles(file), SQLITE_OPEN_READWRITE) {
    // Read before anything is written, so that a damaged file can be set aside as it was found.
    RequireSound();
    Execute("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL");
    // In place of the checkpoints that a write would make every thousand pages, syncing the disk in its frame.
    sqlite3_wal_hook(connection.get(), &NoteJournal, this);
}

void PrefsDatabase::RequireSound() {
    {
        Statement check(connection.get(), "PRAGMA quick_check");
        if (!check.NextRow() || check.Text(0) != "ok")
            throw Damaged(check.Text(0));
    }
    RequireTheGamesTable();
}

void PrefsDatabase::RequireTheGamesTable() {
    Statement columns(connection.get(), R"(SELECT name, type, "notnull", pk FROM pragma_table_info('prefs'))");
    std::size_t place = 0;
    while (columns.NextRow()) {
        if (place == std::size(COLUMNS))
            throw Damaged(fmt::format("the table prefs has a column that the game's has not, {}", columns.Text(0)));
        const Column& column = COLUMNS[place++];
        std::string type = columns.Text(1);
        std::ranges::transform(type, type.begin(), [](unsigned char c) { return std::toupper(c); });
        if (columns.Text(0) != column.name || type != column.type || (columns.Integer(2) != 0) != column.notNull)
            throw Damaged(fmt::format("the column {} of the table prefs is {} {}, not the game's {} {}", place,
                                      columns.Text(0), columns.Text(1), column.name, column.type));
        // A key that is not the table's own, or not all of it, takes a second row for a key where a write replaces
        // the first, and leaves which of them is read to chance.
        if (columns.Integer(3) != column.keyPlace)
            throw Damaged(fmt::format("the column {} of the table prefs is {}", column.name,
                                      column.keyPlace != 0 ? "not its key" : "a part of its key"));
    }
    if (place == 0)
        throw Damaged("there is no table prefs");
    if (place < std::size(COLUMNS))
        throw Damaged(fmt::format("the table prefs has no column {}", COLUMNS[place].name));
    // Nothing else acts on its writes: no trigger, nor an index that could refuse them.
    Statement others(connection.get(), "SELECT type, name FROM sqlite_schema WHERE tbl_name = 'prefs' AND "
                                       "NOT (type = 'table' AND name = 'prefs') AND "
                                       "NOT (type = 'index' AND name = 'sqlite_autoindex_prefs_1')");
    if (others.NextRow())
        throw Damaged(
            fmt::format("the table prefs has a {} that the game's has not, {}", others.Text(0), others.Text(1)));
}

int PrefsDatabase::NoteJournal(void* database, sqlite3*, const char*, int pages) {
    static_cast<PrefsDatabase*>(database)->journalPages = pages;
    return SQLITE_OK;
}

std::optional<std::string> PrefsDatabase::Checkpoint(const fs::path& file) {
    /// A write of the other connection may hold the last frames back for a moment.
    constexpr int ATTEMPTS = 50;
    constexpr auto PAUSE = std::chrono::milliseconds(10);
    sqlite3* handle = nullptr;
    const int opened = sqlite3_open_v2(file.c_str(), &handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOFOLLOW, nullptr);
    const std::unique_ptr<sqlite3, Closer> connection(handle);
    if (opened != SQLITE_OK ||
        sqlite3_exec(handle, "PRAGMA synchronous = FULL", nullptr, nullptr, nullptr) != SQLITE_OK)
        return sqlite3_errmsg(handle);
    for (int attempt = 0; attempt < ATTEMPTS; ++attempt) {
        int inJournal = 0, moved = 0;
        const int result = sqlite3_wal_checkpoint_v2(handle, "main", SQLITE_CHECKPOINT_PASSIVE, &inJournal, &moved);
        if (result == SQLITE_OK && moved == inJournal) {
            BeginJournalAgain(handle);
            return std::nullopt;
        }
        if (result != SQLITE_OK && result != SQLITE_BUSY)
            return sqlite3_errmsg(handle);
        std::this_thread::sleep_for(PAUSE);
    }
    return "its journal is in use";
}

PrefsDatabase::PrefsDatabase(const std::string& name, int flags) {
    sqlite3* handle = nullptr;
    const int result = sqlite3_open_v2(name.c_str(), &handle, flags, nullptr);
    connection.reset(handle);
    Check(handle, result);
    // A checkpoint of the save's own thread holds the file for a moment, which an opening and a reading wait out.
    sqlite3_busy_timeout(handle, BUSY_MILLISECONDS);
}

PrefsDatabase::Entries PrefsDatabase::ReadAll() {
    Entries entries;
    Statement rows(connection.get(), "SELECT key, value, is_bool FROM prefs");
    while (rows.NextRow()) {
        Entry& entry = entries[rows.Text(0)];
        if (!rows.IsInteger(1))
            entry = rows.Text(1);
        else if (rows.Integer(2) != 0)
            entry = rows.Integer(1) != 0;
        else
            entry = rows.Integer(1);
    }
    return entries;
}

void PrefsDatabase::Write(const Entries& entries, const Keys& keys, const Entries& besides) {
    if (!writing) {
        writing = std::make_unique<Writing>(connection.get());
        // The writes are a frame's, which never waits for the disk.
        sqlite3_busy_timeout(connection.get(), 0);
    }
    try {
        writing->begin.Run();
        WriteKeys(*writing, entries, keys);
        if (!besides.empty()) {
            Keys more;
            for (const auto& [key, entry] : besides)
                more.insert(key);
            WriteKeys(*writing, besides, more);
        }
        writing->commit.Run();
    } catch (...) {
        sqlite3_exec(connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

bool PrefsDatabase::IsReadOnly() const {
    return sqlite3_db_readonly(connection.get(), "main") == 1;
}

void PrefsDatabase::WriteKeys(Writing& writing, const Entries& entries, const Keys& keys) {
    Statement& put = writing.put;
    Statement& remove = writing.remove;
    for (const std::string& key : keys) {
        const auto entry = entries.find(key);
        if (entry == entries.end()) {
            remove.Bind(1, key);
            remove.Run();
            continue;
        }
        put.Bind(1, key);
        std::visit([&](const auto& value) { put.Bind(2, value); }, entry->second);
        put.Bind(3, std::holds_alternative<bool>(entry->second));
        put.Run();
    }
}

void PrefsDatabase::Execute(const char* sql) {
    Check(connection.get(), sqlite3_exec(connection.get(), sql, nullptr, nullptr, nullptr));
}

} // namespace zorbel
