/*
 * Holds the serializers' untemplated parts: the exception guard around binary records and the
 * logged XML steps.
 */
#include "foundation/storage/QelSerializer.h"

#include "foundation/QelLog.h"
#include "platform/core/Strings.h"
#include "platform/core/TypeName.h"

namespace zorbel {

// Only exceptions derived from std::exception turn into false. The work may have stopped halfway
// by then, which is why Deserialize clears its object.
bool QelSerializer::Attempt(const std::function<void()>& work) {
    try {
        work();
        return true;
    } catch (const std::exception& error) {
        QelLog::Exception(error);
        return false;
    }
}

std::string QelXmlSerializer::Write(const Value& value, const std::type_info& type) {
    std::string text = Xml::Write(value, TypeName(type));
    QelLog::Dbg("[success] Xml Serializing object {} size: {}", TypeName(type), Strings::Length(text));
    return text;
}

Value QelXmlSerializer::Read(std::string_view text, const std::type_info& type) {
    QelLog::Dbg("Xml De Serializing object of {}", TypeName(type));
    return Xml::Parse(text);
}

} // namespace zorbel
