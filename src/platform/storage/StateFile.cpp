#include "platform/storage/StateFile.h"

#include "platform/core/Clock.h"
#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Time.h"
#include "platform/storage/Files.h"
#include "platform/storage/Paths.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

namespace zorbel::StateFile {
namespace {

namespace fs = std::filesystem;

fs::path PathOf(std::string_view folder, std::string_view name) {
    return Paths::Data() / folder / fmt::format("{}.json", name);
}

fs::path CopyOf(std::string_view folder, std::string_view name) {
    return PathOf(folder, fmt::format("{}-copy", name));
}

/// Moves a file that cannot be read out of the way under a name of its own, "NAME-damaged-N.json", which nothing
/// writes again. Empty if it could not be moved.
fs::path SetAside(const fs::path& damaged) {
    for (int number = 1;; ++number) {
        const fs::path kept =
            damaged.parent_path() / fmt::format("{}-damaged-{}.json", damaged.stem().string(), number);
        std::error_code error;
        if (fs::exists(fs::symlink_status(kept, error)))
            continue;
        return Files::Move(damaged, kept) ? kept : fs::path();
    }
}

enum class Outcome { Missing, Read, Damaged };

struct Attempt {
    Outcome outcome = Outcome::Missing;
    /// Why a damaged file was refused, and where it is kept.
    std::string damage;
};

/// Reads one file into `take`. A file that cannot be read, or that `take` refuses, is set aside.
Attempt ReadOne(const fs::path& file, const std::function<void(const Value&)>& take) {
    std::error_code error;
    if (!fs::exists(fs::symlink_status(file, error)))
        return {};
    std::string reason = "it cannot be read";
    if (const auto text = Files::Read(file)) {
        try {
            // What is written is always one record.
            const Value record = Json::Parse(*text);
            if (!record.IsObject())
                throw DataError(record, "expected a record");
            take(record);
            return {Outcome::Read};
        } catch (const DataError& damage) {
            reason = damage.what();
        }
    }
    const fs::path kept = SetAside(file);
    return {Outcome::Damaged,
            fmt::format("{} is broken ({}); {}", file.string(), reason,
                        kept.empty() ? "it could not be set aside" : fmt::format("it is kept as {}", kept.string()))};
}

bool WriteFile(const fs::path& file, const std::string& text, bool durable = false) {
    if (durable ? Files::WriteDurably(file, text) : Files::Write(file, text))
        return true;
    Log::Warning("{} cannot be written: {}", file.string(), Files::LastFailure());
    return false;
}

/// True when the file is written, which is what is read: its copy may fail and stay one record behind. A record written
/// durably, which holds payments, goes to its copy only once its file holds it, for its writer hears that it failed
/// otherwise, and no file may keep what the writer was told did not go through, to be read should the file be lost.
/// Any other is tried on its copy either way.
bool WriteTexts(const fs::path& file, const fs::path& copy, const std::string& text, bool durable) {
    // The file first and then its copy, so that a write cut short leaves one of them whole and as new as the other.
    const bool written = WriteFile(file, text, durable);
    if (written || !durable)
        WriteFile(copy, text, durable);
    return written;
}

/// The same with the record made text.
bool WriteFiles(const fs::path& file, const fs::path& copy, const Value& state, bool durable = false) {
    return WriteTexts(file, copy, Json::Write(state, {.indented = true}), durable);
}

/// Forgets what waits for the end of the frame for the file, which is older than what is written now.
void ForgetWaiting(const fs::path& file);

/// A record whose files wait for the end of a frame, and where they go: the data folder of the moment it changed.
struct Waiting {
    fs::path file, copy;
    /// Makes the record, changed since its file was last written; empty when it has not changed.
    std::function<Value()> state;
    /// When the change that began the wait of `state` was made.
    double since = 0;
    /// What its file holds and its copy does not yet.
    std::optional<std::string> copyBehind;
};

/// Writes the files of the records that waited, on a thread of its own and in the order given, so that no frame waits
/// for the disk: a file's folder is held while another file is made in it, as the store's writer makes its record
/// beside them and syncs it, and the disk's journal holds a frame's write behind the syncs of the save and the store.
/// A simulated frame waits for its writes, as it lasts as long as the disk takes.
class Background {
public:
    ~Background() {
        {
            const std::lock_guard hold(mutex);
            isEnding = true;
        }
        asked.notify_one();
        if (thread.joinable())
            thread.join();
    }

    /// Writes `text` to `target`, one of the files of the record kept in `file`.
    void Write(fs::path file, fs::path target, std::string text) {
        {
            const std::lock_guard hold(mutex);
            // Begun with the first record, so that a process that forks before it writes leaves its child a writer.
            if (!thread.joinable())
                thread = std::thread([this] { Run(); });
            waiting.push_back({std::move(file), std::move(target), std::move(text)});
        }
        asked.notify_one();
        if (Clock::IsSimulated())
            WaitForAll();
    }

    /// Waits until no write of the record kept in `file` is left, so that nothing older follows what is written or
    /// read next.
    void WaitFor(const fs::path& file) {
        std::unique_lock hold(mutex);
        done.wait(hold,
                  [&] { return writing != file && std::ranges::find(waiting, file, &Job::file) == waiting.end(); });
    }

    void WaitForAll() {
        std::unique_lock hold(mutex);
        done.wait(hold, [&] { return writing.empty() && waiting.empty(); });
    }

private:
    struct Job {
        fs::path file, target;
        std::string text;
    };

    void Run() {
        std::unique_lock hold(mutex);
        for (;;) {
            asked.wait(hold, [this] { return isEnding || !waiting.empty(); });
            if (waiting.empty())
                return;
            Job job = std::move(waiting.front());
            waiting.pop_front();
            writing = job.file;
            hold.unlock();
            WriteFile(job.target, job.text);
            hold.lock();
            writing.clear();
            done.notify_all();
        }
    }

    std::mutex mutex;
    std::condition_variable asked, done;
    std::deque<Job> waiting;
    /// The record whose file is being written.
    fs::path writing;
    bool isEnding = false;
    std::thread thread;
};

Background& TheBackground() {
    static Background background;
    return background;
}

struct Deferred {
    std::mutex mutex;
    std::vector<Waiting> waiting;
    /// The frame whose records have been written. Until the next one begins, a record is written at once.
    std::int64_t writtenFrame = 0;
};

Deferred& TheDeferred() {
    static Deferred deferred;
    return deferred;
}

/// Writes the file of each record that has waited long enough, and its copy at the end of the next frame, so that no
/// frame gives the disk both: each is a new file put in the old one's place, which costs the disk more than the
/// writing. A frame's writes go to the background's thread. A record read meanwhile comes from its file, which is the
/// newer. Also runs after the pause and quit steps, after which there may be no other frame: then it writes both at
/// once, itself, once the background has written all it was given, so that nothing is left to a thread that a kill
/// may stop.
void WriteWaiting() {
    const bool spread = !Engine::IsPaused() && !Engine::IsQuitting();
    const double now = Time::Real();
    Deferred& deferred = TheDeferred();
    const std::lock_guard lock(deferred.mutex);
    deferred.writtenFrame = Time::FrameCount();
    Background& background = TheBackground();
    if (!spread)
        background.WaitForAll();
    for (Waiting& each : deferred.waiting) {
        if (each.state && (!spread || now >= each.since + WAITING_SECONDS)) {
            std::string text = Json::Write(std::exchange(each.state, nullptr)(), {.indented = true});
            if (!spread) {
                WriteTexts(each.file, each.copy, text, false);
                continue;
            }
            background.Write(each.file, each.file, text);
            each.copyBehind = std::move(text);
            continue;
        }
        if (!each.copyBehind)
            continue;
        std::string text = *std::exchange(each.copyBehind, std::nullopt);
        if (spread)
            background.Write(each.file, each.copy, std::move(text));
        else
            WriteFile(each.copy, text);
    }
    std::erase_if(deferred.waiting, [](const Waiting& each) { return !each.state && !each.copyBehind; });
}

const FrameHook commitHook(Phase::Commit, &WriteWaiting);

void ForgetWaiting(const fs::path& file) {
    Deferred& deferred = TheDeferred();
    const std::lock_guard lock(deferred.mutex);
    std::erase_if(deferred.waiting, [&](const Waiting& each) { return each.file == file; });
    TheBackground().WaitFor(file);
}

} // namespace

bool Read(std::string_view name, const std::function<void(const Value&)>& take, std::string_view folder) {
    const fs::path file = PathOf(folder, name);
    TheBackground().WaitFor(file);
    const Attempt first = ReadOne(file, take);
    if (first.outcome == Outcome::Read)
        return true;
    // A file that is damaged or gone is taken back from its copy, as the save is.
    const Attempt copy = ReadOne(CopyOf(folder, name), take);
    if (first.outcome == Outcome::Damaged)
        Log::Warning("{}, and {}", first.damage,
                     copy.outcome == Outcome::Read ? "its copy is read" : "it starts afresh");
    else if (copy.outcome == Outcome::Read)
        Log::Warning("{} is missing, so its copy is read", file.string());
    if (copy.outcome == Outcome::Damaged)
        Log::Warning("{}, so {} starts afresh", copy.damage, file.string());
    return copy.outcome == Outcome::Read;
}

void RequireAField(const Value& record, const FieldList& fields) {
    if (fields.All().empty())
        return;
    const auto named = [&](const Value::Member& member) { return fields.Find(member.first) != nullptr; };
    if (!std::ranges::any_of(record.AsObject(), named))
        throw DataError(record, "it holds none of the record's fields");
}

void Write(std::string_view name, const Value& state, std::string_view folder) {
    const fs::path file = PathOf(folder, name);
    ForgetWaiting(file);
    WriteFiles(file, CopyOf(folder, name), state);
}

bool WriteDurably(std::string_view name, const Value& state, std::string_view folder) {
    const fs::path file = PathOf(folder, name);
    ForgetWaiting(file);
    return WriteFiles(file, CopyOf(folder, name), state, true);
}

DurableWriter::DurableWriter(std::string_view name, std::string_view folder) : name(name), folder(folder) {}

DurableWriter::~DurableWriter() {
    {
        const std::lock_guard hold(mutex);
        isEnding = true;
    }
    asked.notify_one();
    if (thread.joinable())
        thread.join();
}

void DurableWriter::Write(const Value& state, std::function<void(bool)> written) {
    const fs::path file = PathOf(folder, name);
    ForgetWaiting(file);
    std::string text = Json::Write(state, {.indented = true});
    std::uint64_t number = 0;
    const bool isWaitedFor = Clock::IsSimulated();
    {
        const std::lock_guard hold(mutex);
        // Begun with the first record, so that a process that forks before it writes leaves its child a writer.
        if (!thread.joinable())
            thread = std::thread([this] { Run(); });
        number = ++lastAsked;
        Job job{file, CopyOf(folder, name), std::move(text), nullptr, number};
        if (!isWaitedFor)
            job.written = std::move(written);
        // Nobody hears of the older one, so the newer says all it would.
        if (!waiting.empty() && !waiting.back().written)
            waiting.back() = std::move(job);
        else
            waiting.push_back(std::move(job));
    }
    asked.notify_one();
    if (!isWaitedFor)
        return;
    std::unique_lock hold(mutex);
    done.wait(hold, [&] { return lastDone >= number; });
    const bool wasWritten = lastWritten;
    hold.unlock();
    if (written)
        written(wasWritten);
}

void DurableWriter::Run() {
    std::unique_lock hold(mutex);
    for (;;) {
        asked.wait(hold, [this] { return isEnding || !waiting.empty(); });
        if (waiting.empty())
            return;
        Job job = std::move(waiting.front());
        waiting.pop_front();
        hold.unlock();
        const bool written = WriteTexts(job.file, job.copy, job.text, true);
        if (job.written)
            Engine::Post([answer = std::move(job.written), written] { answer(written); });
        hold.lock();
        lastDone = job.number;
        lastWritten = written;
        done.notify_all();
    }
}

void WriteSoon(std::string_view name, Value state, std::string_view folder) {
    WriteSoon(name, [state = std::move(state)] { return state; }, folder);
}

void WriteSoon(std::string_view name, std::function<Value()> state, std::string_view folder) {
    const fs::path file = PathOf(folder, name);
    Deferred& deferred = TheDeferred();
    const std::lock_guard lock(deferred.mutex);
    const auto found = std::ranges::find(deferred.waiting, file, &Waiting::file);
    if (deferred.writtenFrame == Time::FrameCount()) {
        // Both files, so that no older copy is left to follow.
        if (found != deferred.waiting.end())
            deferred.waiting.erase(found);
        TheBackground().WaitFor(file);
        WriteFiles(file, CopyOf(folder, name), state());
    } else if (found != deferred.waiting.end()) {
        if (!found->state)
            found->since = Time::Real();
        found->state = std::move(state);
    } else {
        deferred.waiting.push_back({file, CopyOf(folder, name), std::move(state), Time::Real(), std::nullopt});
    }
}

} // namespace zorbel::StateFile
