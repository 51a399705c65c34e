#pragma once

#include "platform/core/Fields.h"

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

/// What a local service remembers between runs: one record in "services/NAME.json" in the data folder. It is apart from
/// the preference store, just as a real service's memory would outlast the player's save.
namespace zorbel::StateFile {

constexpr std::string_view FOLDER = "services";

/// Each record is written twice, to "NAME.json" and then to "NAME-copy.json", so that one of them outlasts a write
/// cut short or a file damaged on the disk. A file that cannot be read, or that `take` refuses with a DataError, is set
/// aside as "NAME-damaged-N.json", never to be written again, and logged; the copy is read in its place. False when
/// neither could be read. `folder` is a folder of the data folder.
bool Read(std::string_view name, const std::function<void(const Value&)>& take, std::string_view folder = FOLDER);
/// Writes at once: what a caller must find on the disk when the call returns, such as a purchase before the store is
/// told that it is complete.
void Write(std::string_view name, const Value& state, std::string_view folder = FOLDER);
/// Writes at once and waits for the disk (`Files::WriteDurably`), for what holds a payment: true only once the record
/// is on the disk, so that a power cut just after leaves it. Its copy follows the same way, and only then: a record
/// whose file could not take it is in neither, and one whose copy could not is safe all the same, as the file is read
/// first, and the copy catches up at the next write.
bool WriteDurably(std::string_view name, const Value& state, std::string_view folder = FOLDER);
/// How long a record written soon waits for the changes that follow.
constexpr double WAITING_SECONDS = 5;
/// Writes the record at the end of a frame, `WAITING_SECONDS` after the first change that it has not yet written, and
/// its copy a frame later: once however often it changes meanwhile, so that notifications posted a second apart are
/// written together. For records that a kill may set back by that much, such as what the notifications have scheduled,
/// which the next start schedules again. It goes to the data folder of the call. Outside a frame, and once the frame's
/// records are written, it is written at once, and while the game is paused when the frame ends; so a pause or a quit,
/// after which there may be no other frame, leaves nothing waiting. Never for what a caller must find on the disk when
/// the call returns.
void WriteSoon(std::string_view name, Value state, std::string_view folder = FOLDER);
/// The same, with the record made only as it is written, for one that changes more often than it is written: `make`
/// must stay callable until then, as the record of a service that lives as long as the game does.
void WriteSoon(std::string_view name, std::function<Value()> make, std::string_view folder = FOLDER);

/// Writes one record as `WriteDurably` does, on a thread of its own, so that no frame waits for the disk: for a record
/// that holds payments and changes in the frames of play, as a store's server would take its time. Writes go in the
/// order they were asked for.
class DurableWriter {
public:
    explicit DurableWriter(std::string_view name, std::string_view folder = FOLDER);
    /// Writes what still waits before it ends.
    ~DurableWriter();
    DurableWriter(const DurableWriter&) = delete;
    DurableWriter& operator=(const DurableWriter&) = delete;

    /// Takes the record as it is now, to the data folder of the call, and writes it away from the frame. `written`
    /// hears whether its file holds it, at the start of a later frame. A later record replaces one not yet written
    /// only where nobody waits to hear of it. Under a simulated clock the call waits for the write and tells `written`
    /// before it returns, as the frame of a simulated run lasts as long as the disk takes.
    void Write(const Value& state, std::function<void(bool written)> written = nullptr);

private:
    struct Job {
        std::filesystem::path file, copy;
        std::string text;
        std::function<void(bool)> written;
        std::uint64_t number = 0;
    };

    void Run();

    const std::string name, folder;
    std::mutex mutex;
    std::condition_variable asked, done;
    std::deque<Job> waiting;
    std::uint64_t lastAsked = 0, lastDone = 0;
    bool lastWritten = false, isEnding = false;
    std::thread thread;
};

/// Throws a DataError when `record` names none of the fields, as a file that holds some other record does: read, it
/// would pass for a fresh one, and the next write would lose what its copy holds.
void RequireAField(const Value& record, const FieldList& fields);

/// A missing or broken file and copy give a fresh record.
template <class T>
T Load(std::string_view name, std::string_view folder = FOLDER) {
    T state{};
    const auto take = [&](const Value& value) {
        state = T{};
        if constexpr (HasFields<T>)
            RequireAField(value, FieldsOf(state));
        FromValue(value, state);
    };
    return Read(name, take, folder) ? state : T{};
}

template <class T>
void Save(std::string_view name, const T& state, std::string_view folder = FOLDER) {
    Write(name, ToValue(state), folder);
}

template <class T>
bool SaveDurably(std::string_view name, const T& state, std::string_view folder = FOLDER) {
    return WriteDurably(name, ToValue(state), folder);
}

template <class T>
void SaveSoon(std::string_view name, const T& state, std::string_view folder = FOLDER) {
    WriteSoon(name, ToValue(state), folder);
}

} // namespace zorbel::StateFile
