/*
 * Turns records into JSON text and back, and keeps standard exceptions from reaching the caller.
 * The header's templates pass in callbacks that build or fill a record, and the functions here run
 * them inside try blocks and report the outcome. `ReadRecord` starts with `Read` and turns to
 * `TakeFromCopy` only after a failure. Copies are then tried with `ReadsQuietly`, which logs
 * nothing itself.
 */
#include "foundation/storage/QelJsonConvert.h"

#include "foundation/QelLog.h"
#include "platform/core/Strings.h"

#include <algorithm>

namespace zorbel {
namespace {

/// A map of tens of thousands of levels might have lost every entry: the first few tell enough.
constexpr std::size_t MOST_SKIPS_LOGGED = 5;

void LogSkipped(const std::vector<DataError>& skipped, std::string_view key) {
    const std::string record =
        key.empty() ? std::string("A stored record") : fmt::format("The stored record \"{}\"", key);
    for (std::size_t i = 0; i < std::min(skipped.size(), MOST_SKIPS_LOGGED); ++i)
        QelLog::Error("{} could not read a field, which keeps its default while the rest is kept: {}", record,
                      skipped[i].what());
    // With 8 skipped fields, five are logged one by one and this line counts the other 3.
    if (skipped.size() > MOST_SKIPS_LOGGED)
        QelLog::Error("{} could not read {} more fields, which keep their defaults", record,
                      skipped.size() - MOST_SKIPS_LOGGED);
}

} // namespace

std::optional<std::string> QelJsonConvert::Write(const std::function<Value()>& make, Json::Options options) {
    try {
        // The value is built inside the try as well, since `make` can throw just as the writing
        // can.
        return Json::Write(make(), options);
    } catch (const std::exception& error) {
        QelLog::Error(error.what());
        return std::nullopt;
    }
}

QelJsonConvert::Reading QelJsonConvert::Read(std::string_view text, const std::function<void(const Value&)>& take,
                                             std::string_view key) {
    try {
        // Owners read keys that were never written as an empty text, which is no record and no fault.
        const Value value = Strings::IsBlank(text) ? Value() : Json::Parse(text);
        // Null is told apart from a failure so that `ReadRecord` can answer with an empty holder
        // or the default, without looking for a copy.
        if (value.IsNull())
            return Reading::Null;
        // This is not handed to `take`, yet it must be alive while that runs: it gathers the
        // fields that do not read, so that they do not end the whole reading.
        const PartialReading partly;
        take(value);
        LogSkipped(partly.Skipped(), key);
        return Reading::Read;
    } catch (const std::exception& error) {
        QelLog::Error(key.empty() ? std::string(error.what()) : fmt::format("\"{}\": {}", key, error.what()));
        return Reading::Failed;
    }
}

bool QelJsonConvert::ReadsQuietly(std::string_view text, const std::function<void(const Value&)>& take) {
    try {
        const Value value = Json::Parse(text);
        // A copy that holds null is refused, even for a type that can be empty, so it does not
        // stand in for the record that failed.
        if (value.IsNull())
            return false;
        const PartialReading partly;
        take(value);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool QelJsonConvert::TakeFromCopy(std::string_view text, std::string_view key,
                                  const std::function<bool(std::string_view copied)>& reads) {
    // Without a key the text is not tied to an entry of the store, so there is no copy to look up.
    if (key.empty())
        return false;
    // Only a text that came from the store under that key.
    const Value stored = Prefs::Get(key);
    if (!stored.IsText() || stored.AsText() != text)
        return false;
    // A copy is tested by really reading it: `reads` resets and refills the caller's record, so
    // after a yes the record needs no second reading.
    return Prefs::Repair(
        key, "does not read as its record",
        [&](const Value& copied) { return copied.IsText() && reads(copied.AsText()); }, true);
}

} // namespace zorbel
