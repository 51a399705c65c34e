#pragma once

#include "platform/scene/Event.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace zorbel {

class Value;

/// The preference store, which holds all of the player's state: integers, truth values and texts by key. Reading text
/// as a number, or a number as text, finds the entry damaged: it is taken from the last good copy where that holds one
/// of the type read, and otherwise gives the fallback (see Repair).
///
/// Reads and writes go to memory. The changes of a frame reach the disk together when it ends, so a kill never leaves
/// half a step; those of keys that may wait (LetWait) join a later frame's. Until Open is called there is no disk
/// behind it. Main thread only.
class Prefs {
public:
    static bool HasKey(std::string_view key);
    static int GetInt(std::string_view key, int fallback = 0);
    static std::int64_t GetLong(std::string_view key, std::int64_t fallback = 0);
    static bool GetBool(std::string_view key, bool fallback = false);
    static std::string GetString(std::string_view key, std::string_view fallback = {});
    /// A whole number that the game stores only within `low` to `high`: one outside is damaged (see Repair), and the
    /// last good copy's entry is taken only where it is within them too.
    static std::int64_t GetLongWithin(std::string_view key, std::int64_t low, std::int64_t high,
                                      std::int64_t fallback = 0);

    static void SetInt(std::string_view key, int value);
    static void SetLong(std::string_view key, std::int64_t value);
    static void SetBool(std::string_view key, bool value);
    static void SetString(std::string_view key, std::string_view value);
    /// Sets a text that is made only when the key is next read or its change goes to the disk, for a large entry that
    /// changes more often than it is written, such as the notifications' pending list. `make` must stay callable until
    /// then; a later set or delete of the key replaces it.
    static void SetStringLater(std::string_view key, std::function<std::string()> make);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    /// A number that changes whenever the key's entry does, also by opening, closing or clearing the store, so that a
    /// reader of a large entry can tell that what it read before still stands.
    static std::uint64_t Revision(std::string_view key);

    /// An entry of whatever type; null when there is none. Unlike a read by its type, it does not vouch for the entry
    /// (see Close): an owner that checks what it holds reads it by its type too, or writes it.
    static Value Get(std::string_view key);
    static void Set(std::string_view key, const Value& value);

    /// The entry that the last good copy of the save held for the key when the store was opened; null when it held
    /// none, or there was no copy.
    static Value Copied(std::string_view key);
    /// Takes the key's entry as damaged, as a typed read does an entry of another type: logs it with the key and
    /// `damage`, and puts the copy's entry in its place where `isSound` holds for that. Otherwise the entry stays as it
    /// is, for its owner to read as its default, and is not logged again until it changes. Answers whether the copy's
    /// entry was taken. Where the reader has logged the damage as an error already, `told`, what becomes of it is a
    /// warning.
    static bool Repair(std::string_view key, std::string_view damage, const std::function<bool(const Value&)>& isSound,
                       bool told = false);

    /// Writes the changes now, or at the end of the frame when called inside one.
    static void Flush();
    /// Marks a key whose changes the game can lose to a kill, such as what the notifications have scheduled, which the
    /// next start schedules again: a frame that changes only such keys does not write. Their changes go to the disk
    /// with the next write made for another key, `WAITING_SECONDS` after the first of them at the latest, and at a
    /// pause or a quit. Every write still holds whole frames. Never for money, rewards or progress.
    static void LetWait(std::string_view key);
    static constexpr double WAITING_SECONDS = 5;
    /// Raised just before changes go to the disk, while the store holds what is being written.
    static inline Event<> writing;
    /// Calls `stored` once the changes made so far are on the disk, in the save itself and not only in its journal,
    /// which a kill may leave for anyone to delete: after this frame's write succeeds, or the first that succeeds after
    /// failing ones, and is then moved into the save and synced, away from the frames. Never if the game ends first,
    /// for what it holds was never saved. For a payment, before the store is told that it is complete.
    static void WhenStored(std::function<void()> stored);

    /// Hears what the player must be told: that a damaged save was replaced, or that saving has begun to fail.
    using ProblemHandler = std::function<void(const std::string& message)>;

    /// Loads the store in Paths::Data(). Throws std::runtime_error, with one line for the player, when another copy of
    /// the game has it open or the folder cannot be used.
    static void Open(ProblemHandler onProblem = {});
    /// Writes what is left, renews the last good copy and forgets everything. As at a pause or a quit, the copy takes
    /// only the entries that this life vouched for, by writing them or by reading them as their type and finding them
    /// sound, and those written since it was last renewed; for any other it keeps what it held, since that may be
    /// damage that nothing has read yet.
    static void Close();
};

} // namespace zorbel
