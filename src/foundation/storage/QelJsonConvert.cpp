#include "foundation/storage/QelJsonConvert.h"

#include "foundation/QelLog.h"
#include "platform/core/Strings.h"

namespace zorbel {

std::optional<std::string> QelJsonConvert::Write(const std::function<Value()>& make, Json::Options options) {
    try {
        return Json::Write(make(), options);
    } catch (const std::exception& error) {
        QelLog::Error(error.what());
        return std::nullopt;
    }
}

QelJsonConvert::Reading QelJsonConvert::Read(std::string_view text, const std::function<void(const Value&)>& take) {
    try {
        // Owners read keys that were never written as an empty text, which is no record and no fault.
        const Value value = Strings::IsBlank(text) ? Value() : Json::Parse(text);
        if (value.IsNull())
            return Reading::Null;
        take(value);
        return Reading::Read;
    } catch (const std::exception& error) {
        QelLog::Error(error.what());
        return Reading::Failed;
    }
}

} // namespace zorbel
