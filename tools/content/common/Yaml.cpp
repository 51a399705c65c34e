/*
 * Turns YAML text into a tree of Values that remember their file and line. ParseYaml loads the
 * text, Convert walks the nodes and ConvertScalar picks the type of each scalar. Errors from the
 * YAML library leave as DataError, like the one that Convert throws.
 */
#include "content/common/ContentStep.h"
#include "platform/assets/Document.h"

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

#include <charconv>

namespace zorbel::content {
namespace {

template <class Number>
bool IsWhole(const std::string& text, Number& number) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size();
}

Value ConvertScalar(const YAML::Node& node) {
    const std::string& text = node.Scalar();
    // yaml-cpp gives quoted scalars this tag, so a quoted "12" stays text.
    const bool isQuoted = node.Tag() == "!";
    if (isQuoted)
        return text;
    if (text == "true" || text == "false")
        return text == "true";
    // Tried before double, so 3 stays whole and 3.0 does not; a whole number too large for 64 bits
    // falls through to double.
    if (std::int64_t number = 0; IsWhole(text, number))
        return number;
    // from_chars also accepts inf and nan, which stay text here.
    if (double number = 0; IsWhole(text, number) && std::isfinite(number))
        return number;
    return text;
}

Value Convert(const YAML::Node& node, const std::string* file) {
    Value value;
    if (node.IsScalar()) {
        value = ConvertScalar(node);
    } else if (node.IsSequence()) {
        value = Value::Array();
        for (const auto& item : node)
            value.AsArray().push_back(Convert(item, file));
    } else if (node.IsMap()) {
        value = Value::Members();
        for (const auto& member : node) {
            const std::string& key = member.first.Scalar();
            Value converted = Convert(member.second, file);
            // Points at the key, so that an error about the member names the key's line even if
            // its value begins further down. Marks count from 0.
            converted.origin.line = member.first.Mark().line + 1;
            if (value.Find(key))
                throw DataError(converted, fmt::format("\"{}\" is given twice", key));
            value.AsObject().emplace_back(key, std::move(converted));
        }
    }
    value.origin = {file, node.Mark().line + 1};
    return value;
}

} // namespace

Value ParseYaml(const std::string& text, std::string_view sourceName) {
    try {
        return Convert(YAML::Load(text), InternFileName(sourceName));
    } catch (const YAML::Exception& error) {
        throw DataError(fmt::format("{}:{}: {}", sourceName, error.mark.line + 1, error.msg));
    }
}

} // namespace zorbel::content
