#pragma once

#include "platform/core/Value.h"

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace zorbel {

/// Where a local service puts what a real one would send away: "reports/NAME.jsonl" in the data folder, one JSON object
/// to a line. A full file becomes "NAME.old.jsonl", so a log never takes more than twice its limit. The names in use
/// are "hits", "events", "crashes", "attribution" and "app-events".
class ReportLog {
public:
    static constexpr std::size_t MAX_BYTES = 512 * 1024;

    explicit ReportLog(std::string name) : name(std::move(name)) {}

    /// Writes {"time": ..., "kind": kind, "data": data}.
    void Append(std::string_view kind, Value data) const;
    /// The data of the lines of one kind, oldest first. A damaged line is skipped.
    std::vector<Value> Read(std::string_view kind) const;

private:
    std::filesystem::path Path(std::string_view suffix) const;

    std::string name;
};

} // namespace zorbel
