#include "platform/services/ReportLog.h"

#include "platform/core/Clock.h"
#include "platform/core/Json.h"
#include "platform/core/Strings.h"
#include "platform/storage/Files.h"
#include "platform/storage/Paths.h"

#include <optional>

namespace zorbel {
namespace {

constexpr std::string_view CURRENT = ".jsonl";
constexpr std::string_view OLD = ".old.jsonl";

/// The data of a line that is a report of `kind`. A line that a kill cut short or a bad disk damaged is no report.
std::optional<Value> DataOf(std::string_view line, std::string_view kind) {
    try {
        Value report = Json::Parse(line);
        const Value* lineKind = report.Find("kind");
        if (Value* data = report.Find("data"); data && lineKind && lineKind->IsText() && lineKind->AsText() == kind)
            return std::move(*data);
    } catch (const DataError&) {
    }
    return std::nullopt;
}

} // namespace

void ReportLog::Append(std::string_view kind, Value data) const {
    const std::string line =
        Json::Write(Value::Members{
            {"time", ToValue(Clock::UtcNow())}, {"kind", std::string(kind)}, {"data", std::move(data)}}) +
        '\n';
    // Reports are fire and forget: one that cannot be written is lost, as it would be on a bad connection.
    const std::filesystem::path file = Path(CURRENT);
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    if (error)
        std::filesystem::create_directories(file.parent_path(), error);
    else if (size + line.size() > MAX_BYTES)
        Files::Move(file, Path(OLD));
    Files::Append(file, line);
}

std::vector<Value> ReportLog::Read(std::string_view kind) const {
    std::vector<Value> reports;
    for (const std::string_view suffix : {OLD, CURRENT})
        for (const std::string& line :
             Strings::Split(Files::Read(Path(suffix)).value_or(""), '\n', Strings::EmptyPieces::Drop))
            if (std::optional<Value> data = DataOf(line, kind))
                reports.push_back(std::move(*data));
    return reports;
}

std::filesystem::path ReportLog::Path(std::string_view suffix) const {
    return Paths::Data() / "reports" / (name + std::string(suffix));
}

} // namespace zorbel
