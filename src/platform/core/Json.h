#pragma once

#include "platform/core/Value.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The outside forms of a Value. With ToValue and FromValue they store any record that has FIELDS. Every function throws
// DataError for what it cannot read or write.

namespace zorbel::Json {

struct Options {
    /// One member to a line, in place of compact text.
    bool indented = false;
    /// Leaves out the members whose value is null.
    bool omitNulls = false;
};

/// Members keep their order. A real number is written in its shortest exact form, a whole one as "60.0".
std::string Write(const Value& value, Options options = {});
Value Parse(std::string_view text);

} // namespace zorbel::Json

namespace zorbel::Bson {

/// The value must be an object.
std::vector<std::uint8_t> Write(const Value& value);
Value Parse(std::span<const std::uint8_t> bytes);

} // namespace zorbel::Bson

namespace zorbel::Xml {

/// One element for each member, without declaration, indentation or namespaces. An attribute "type" marks whatever is
/// neither text nor a record, so that the same value can be read back.
std::string Write(const Value& value, std::string_view rootName);
Value Parse(std::string_view text);

} // namespace zorbel::Xml
