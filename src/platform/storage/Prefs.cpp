#include "platform/storage/Prefs.h"

#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/Value.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Time.h"
#include "platform/storage/Paths.h"
#include "platform/storage/SavedGame.h"

#include <algorithm>
#include <climits>
#include <limits>
#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace zorbel {
namespace {

using Entry = PrefsDatabase::Entry;

constexpr double RETRY_SECONDS = 1;
/// How long the writes may find the file held before that is a failure.
constexpr double BUSY_SECONDS = 2;

struct Store {
    PrefsDatabase::Entries entries;
    /// Texts to be made when their key is read or written, in place of its entry. Their keys are among `changed`.
    std::map<std::string, std::function<std::string()>, std::less<>> later;
    PrefsDatabase::Keys changed;
    std::optional<SavedGame> disk;
    Prefs::ProblemHandler onProblem;
    bool inFrame = false;
    /// Keys whose changes may wait for a later write. They outlast Close, for they tell of the key and not of a save.
    PrefsDatabase::Keys mayWait;
    /// Set when a change that may not wait is to be written, or the end of the frame is asked to write.
    bool isDue = false;
    /// When the oldest change that waits was made.
    std::optional<double> waitingSince;
    /// Set while writing fails.
    std::optional<double> retryTime;
    /// Since when the writes have found the file held by the save's own thread.
    std::optional<double> busySince;
    /// Waiting for the next write that succeeds.
    std::vector<std::function<void()>> whenStored;
    /// Written, and waiting for the write to be in the save itself and on the disk: since the asking of that number.
    std::vector<std::function<void()>> whenDurable;
    std::uint64_t durableAsking = 0;
    double durableAskedAt = 0;
    /// The revision of each key changed since the entries were last replaced as a whole, and that of the replacement.
    std::map<std::string, std::uint64_t, std::less<>> revisions;
    std::uint64_t lastRevision = 0, wholeRevision = 0;
    /// Damaged entries that keep their owners' defaults, logged once until they change.
    PrefsDatabase::Keys damaged;
    /// The keys whose entries this life has vouched for: written, or read as their type and found sound. Only these
    /// replace what the last good copy holds, where a damaged entry that nothing has read yet would take its place.
    PrefsDatabase::Keys vouched;
};

Store& TheStore() {
    static Store store;
    return store;
}

void Put(std::string_view key, Entry entry);

/// Makes the text that waits for the key, if one does.
void MakeLater(std::string_view key) {
    Store& store = TheStore();
    if (const auto found = store.later.find(key); found != store.later.end()) {
        const auto make = std::move(found->second);
        store.later.erase(found);
        Put(key, make());
    }
}

void MakeAllLater() {
    while (!TheStore().later.empty())
        MakeLater(std::string(TheStore().later.begin()->first));
}

const Entry* Find(std::string_view key) {
    MakeLater(key);
    const auto found = TheStore().entries.find(key);
    return found == TheStore().entries.end() ? nullptr : &found->second;
}

/// Takes the key's entry as sound, unless it was found damaged.
void Vouch(std::string_view key) {
    Store& store = TheStore();
    if (!store.damaged.contains(key))
        store.vouched.emplace(key);
}

void NoteChange(std::string_view key) {
    Store& store = TheStore();
    store.changed.emplace(key);
    if (const auto found = store.damaged.find(key); found != store.damaged.end())
        store.damaged.erase(found);
    store.vouched.emplace(key);
    if (!store.mayWait.contains(key))
        store.isDue = true;
    else if (!store.waitingSince)
        store.waitingSince = Time::Real();
    if (const auto found = store.revisions.find(key); found != store.revisions.end())
        found->second = ++store.lastRevision;
    else
        store.revisions.emplace(key, ++store.lastRevision);
}

void NoteWholeChange() {
    Store& store = TheStore();
    store.revisions.clear();
    store.wholeRevision = ++store.lastRevision;
}

void Put(std::string_view key, Entry entry) {
    Store& store = TheStore();
    if (const auto waiting = store.later.find(key); waiting != store.later.end())
        store.later.erase(waiting);
    // Written again as it stands, it is the owner's all the same.
    if (const auto old = store.entries.find(key); old != store.entries.end() && old->second == entry) {
        Vouch(key);
        return;
    }
    TheStore().entries.insert_or_assign(std::string(key), std::move(entry));
    NoteChange(key);
}

void Report(const std::string& message) {
    Log::Error("{}", message);
    if (TheStore().onProblem)
        TheStore().onProblem(message);
}

/// Asks for what was written to be moved into the save itself. A simulated frame waits for it, so that the game goes
/// on as it would where the frames take real time.
void AskDurable() {
    Store& store = TheStore();
    store.durableAsking = store.disk->MakeDurable();
    store.durableAskedAt = Time::Real();
    if (Clock::IsSimulated())
        store.disk->WaitDurable(store.durableAsking);
}

/// Tells what waited for the disk once its write is in the save itself, and asks again while it is not.
void TellDurable() {
    Store& store = TheStore();
    if (store.whenDurable.empty() || !store.disk)
        return;
    if (!store.disk->IsDurable(store.durableAsking)) {
        if (Time::Real() >= store.durableAskedAt + RETRY_SECONDS)
            AskDurable();
        if (!store.disk->IsDurable(store.durableAsking))
            return;
    }
    for (const auto& stored : std::exchange(store.whenDurable, {}))
        stored();
}

/// What the player can do about a write that failed.
std::string Advice(const std::exception& error) {
    if (dynamic_cast<const PrefsDatabase::DiskFull*>(&error))
        return "make room on the disk";
    if (dynamic_cast<const PrefsDatabase::Unwritable*>(&error))
        return "check that it can be written";
    return fmt::format("check that the disk is not full and that {} can be written", Paths::Data().string());
}

/// `isLast` for a pause, a quit and the closing, which may see no frame after them to make the write again.
void Commit(bool isLast = false) {
    Store& store = TheStore();
    try {
        if (store.disk && !store.changed.empty()) {
            Prefs::writing.Raise();
            MakeAllLater();
            // A simulated frame lets the save's own thread finish first, as a real frame lasts long enough for it, so
            // that it never finds the save held by that thread; so does the last write, which may wait for the disk.
            if (Clock::IsSimulated() || isLast)
                store.disk->WaitForJournal();
            store.disk->Write(store.entries, store.changed);
        }
        store.changed.clear();
        store.isDue = false;
        store.waitingSince.reset();
        store.retryTime.reset();
        store.busySince.reset();
        if (store.disk && !store.whenStored.empty()) {
            for (auto& stored : std::exchange(store.whenStored, {}))
                store.whenDurable.push_back(std::move(stored));
            AskDurable();
        }
        // With no disk behind the store, nothing is waited for.
        for (const auto& stored : std::exchange(store.whenStored, {}))
            stored();
        TellDurable();
    } catch (const std::exception& error) {
        // The save's own thread held the file for a moment: the write is made again in the next frame, with what it
        // brings, and a hold that lasts is a failure as any other. While that thread is at work, the hold is its own
        // and ends with it, however long the disk takes, so it is waited out.
        const double now = Time::Real();
        if (dynamic_cast<const PrefsDatabase::Busy*>(&error) && store.disk && store.disk->IsMovingJournal()) {
            store.isDue = true;
            return;
        }
        if (dynamic_cast<const PrefsDatabase::Busy*>(&error) && now < store.busySince.value_or(now) + BUSY_SECONDS) {
            store.busySince = store.busySince.value_or(now);
            store.isDue = true;
            return;
        }
        store.busySince.reset();
        const bool reported = store.retryTime.has_value();
        store.retryTime = Time::Real() + RETRY_SECONDS;
        if (!reported)
            Report(fmt::format("The game cannot be saved ({}). It will keep trying; {}.", error.what(), Advice(error)));
    }
}

void BeginFrame() {
    TheStore().inFrame = true;
}

/// Whether the end of this frame writes: whatever may not wait, or has waited long enough, and what is waited for.
bool IsDue(const Store& store) {
    const double now = Time::Real();
    if (store.retryTime && now < *store.retryTime)
        return false;
    return store.isDue || !store.whenStored.empty() ||
           (store.waitingSince && now >= *store.waitingSince + Prefs::WAITING_SECONDS);
}

/// Also runs after the pause and quit steps, when there may never be another frame.
void EndFrame() {
    Store& store = TheStore();
    TellDurable();
    const bool lifecycleStep = !std::exchange(store.inFrame, false);
    if (lifecycleStep || IsDue(store))
        Commit(lifecycleStep);
    if (lifecycleStep && store.disk) {
        MakeAllLater();
        store.disk->KeepCopy(store.entries, store.vouched);
    }
}

const FrameHook beginHook(Phase::Begin, &BeginFrame);
const FrameHook commitHook(Phase::Commit, &EndFrame);

} // namespace

bool Prefs::HasKey(std::string_view key) {
    return Find(key) != nullptr;
}

int Prefs::GetInt(std::string_view key, int fallback) {
    return static_cast<int>(std::clamp<std::int64_t>(GetLong(key, fallback), INT_MIN, INT_MAX));
}

namespace {

/// A whole number that the game stores only within `low` to `high`. An entry of another type, or one outside, is
/// damaged (see Repair): the copy's entry takes its place only where it is a whole number within them as well, so that
/// what the log says is what the player gets.
std::int64_t ReadWhole(std::string_view key, std::int64_t fallback, std::int64_t low, std::int64_t high) {
    const auto number = [](const Value& value) -> std::optional<std::int64_t> {
        if (value.IsInt())
            return value.AsInt();
        if (value.IsBool())
            return value.AsBool() ? 1 : 0;
        return std::nullopt;
    };
    const auto sound = [&](const Value& value) {
        const auto read = number(value);
        return read && *read >= low && *read <= high;
    };
    const Value stored = Prefs::Get(key);
    if (stored.IsNull())
        return fallback;
    if (sound(stored)) {
        Vouch(key);
        return *number(stored);
    }
    const std::string damage =
        number(stored) ? fmt::format("is not within {} and {}", low, high) : std::string("is not a whole number");
    if (!Prefs::Repair(key, damage, sound))
        return fallback;
    return *number(Prefs::Get(key));
}

} // namespace

std::int64_t Prefs::GetLong(std::string_view key, std::int64_t fallback) {
    return ReadWhole(key, fallback, std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::max());
}

std::int64_t Prefs::GetLongWithin(std::string_view key, std::int64_t low, std::int64_t high, std::int64_t fallback) {
    return ReadWhole(key, fallback, low, high);
}

bool Prefs::GetBool(std::string_view key, bool fallback) {
    return GetLong(key, fallback ? 1 : 0) != 0;
}

std::string Prefs::GetString(std::string_view key, std::string_view fallback) {
    const Entry* entry = Find(key);
    if (entry && !std::holds_alternative<std::string>(*entry)) {
        if (!Repair(key, "is not a text", [](const Value& copied) { return copied.IsText(); }))
            return std::string(fallback);
        entry = Find(key);
    }
    const auto* text = std::get_if<std::string>(entry);
    if (!text)
        return std::string(fallback);
    Vouch(key);
    return *text;
}

void Prefs::SetInt(std::string_view key, int value) {
    SetLong(key, value);
}
void Prefs::SetLong(std::string_view key, std::int64_t value) {
    Put(key, value);
}
void Prefs::SetBool(std::string_view key, bool value) {
    Put(key, value);
}
void Prefs::SetString(std::string_view key, std::string_view value) {
    Put(key, std::string(value));
}

void Prefs::SetStringLater(std::string_view key, std::function<std::string()> make) {
    TheStore().later.insert_or_assign(std::string(key), std::move(make));
    NoteChange(key);
}

void Prefs::DeleteKey(std::string_view key) {
    Store& store = TheStore();
    store.later.erase(std::string(key));
    if (const auto found = store.entries.find(key); found != store.entries.end()) {
        NoteChange(key);
        store.entries.erase(found);
    }
}

void Prefs::DeleteAll() {
    for (const auto& [key, make] : std::exchange(TheStore().later, {}))
        NoteChange(key);
    for (const auto& [key, entry] : std::exchange(TheStore().entries, {}))
        NoteChange(key);
    TheStore().vouched.clear();
    NoteWholeChange();
}

std::uint64_t Prefs::Revision(std::string_view key) {
    const Store& store = TheStore();
    const auto found = store.revisions.find(key);
    return found == store.revisions.end() ? store.wholeRevision : found->second;
}

Value Prefs::Get(std::string_view key) {
    const Entry* entry = Find(key);
    return entry ? std::visit([](const auto& value) { return Value(value); }, *entry) : Value();
}

void Prefs::Set(std::string_view key, const Value& value) {
    if (value.IsNull())
        DeleteKey(key);
    else if (value.IsBool())
        SetBool(key, value.AsBool());
    else if (value.IsInt())
        SetLong(key, value.AsInt());
    else
        SetString(key, value.AsText());
}

Value Prefs::Copied(std::string_view key) {
    const Store& store = TheStore();
    if (!store.disk)
        return {};
    const auto found = store.disk->Copied().find(key);
    return found == store.disk->Copied().end()
               ? Value()
               : std::visit([](const auto& value) { return Value(value); }, found->second);
}

bool Prefs::Repair(std::string_view key, std::string_view damage, const std::function<bool(const Value&)>& isSound,
                   bool told) {
    Store& store = TheStore();
    // Whatever read it before, its owner finds it damaged.
    if (const auto found = store.vouched.find(key); found != store.vouched.end())
        store.vouched.erase(found);
    if (store.damaged.contains(key))
        return false;
    const std::string held = Get(key).ToText();
    const Value copied = Copied(key);
    if (!copied.IsNull() && isSound(copied)) {
        Log::Write(told ? Log::Level::Warning : Log::Level::Error,
                   fmt::format("The saved \"{}\" {} (it held \"{:.40}\"), so it is taken from the last good copy: "
                               "\"{:.40}\"",
                               key, damage, held, copied.ToText()));
        Set(key, copied);
        return true;
    }
    Log::Write(told ? Log::Level::Warning : Log::Level::Error,
               fmt::format("The saved \"{}\" {} (it held \"{:.40}\"), so it keeps its default: the last good copy {}",
                           key, damage, held, copied.IsNull() ? "holds none" : "does not read either"));
    // Left as it is, for its owner may tell a key that holds nothing from one that is missing.
    store.damaged.emplace(key);
    return false;
}

void Prefs::WhenStored(std::function<void()> stored) {
    TheStore().whenStored.push_back(std::move(stored));
}

void Prefs::Flush() {
    if (!TheStore().inFrame)
        Commit();
    else
        TheStore().isDue = true;
}

void Prefs::LetWait(std::string_view key) {
    TheStore().mayWait.emplace(key);
}

void Prefs::Open(ProblemHandler onProblem) {
    Close();
    Store& store = TheStore();
    store.onProblem = std::move(onProblem);
    store.disk.emplace(store.entries);
    NoteWholeChange();
    if (!store.disk->RecoveryMessage().empty())
        Report(store.disk->RecoveryMessage());
}

void Prefs::Close() {
    Store& store = TheStore();
    Commit(true);
    MakeAllLater();
    if (store.disk)
        store.disk->KeepCopy(store.entries, store.vouched);
    store.disk.reset();
    store.entries.clear();
    store.later.clear();
    store.changed.clear();
    store.isDue = false;
    store.waitingSince.reset();
    store.retryTime.reset();
    store.busySince.reset();
    store.whenStored.clear();
    store.whenDurable.clear();
    store.damaged.clear();
    store.vouched.clear();
    store.onProblem = nullptr;
    NoteWholeChange();
}

} // namespace zorbel
