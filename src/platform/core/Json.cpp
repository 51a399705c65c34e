/*
 * Turns a Value tree into JSON, BSON or XML and back. JSON and BSON are both read by a streaming
 * parser that reports events to ValueBuilder, which grows the tree, while JsonWriter walks a tree
 * recursively to make JSON text. The other writers lean on that text: BSON is made by parsing it
 * again, and XML keeps numbers, truth values, nulls and empty records as JSON inside an element,
 * which ReadXml hands back to Json::Parse.
 */
#include "platform/core/Json.h"

#include "platform/core/Format.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include <cmath>
#include <sstream>

namespace zorbel {
namespace {

/// Deeper than any record; it keeps a damaged or hostile text from overflowing the stack.
constexpr std::size_t MAX_DEPTH = 128;
constexpr int INDENT = 2;

// ValueBuilder and JsonWriter count the container just entered, so 128 nested ones pass and the
// 129th throws. ReadXml counts its root as 0.
void CheckDepth(std::size_t depth) {
    if (depth > MAX_DEPTH)
        throw DataError("the data is nested too deeply");
}

/// Builds a Value from the events of the JSON and BSON readers.
class ValueBuilder final : public nlohmann::json::json_sax_t {
public:
    Value root;

    bool null() override { return Add({}); }
    bool boolean(bool value) override { return Add(value); }
    bool number_integer(std::int64_t value) override { return Add(value); }
    bool number_unsigned(std::uint64_t value) override {
        // JSON text reports its non-negative integers here. Above 9223372036854775807 the number
        // becomes a double and may lose its last digits.
        return value > INT64_MAX ? Add(static_cast<double>(value)) : Add(static_cast<std::int64_t>(value));
    }
    bool number_float(double value, const std::string&) override { return Add(value); }
    bool string(std::string& value) override { return Add(std::move(value)); }
    bool binary(binary_t&) override { throw DataError("binary members are not supported"); }
    bool start_object(std::size_t) override { return Open(Value::Members()); }
    bool start_array(std::size_t) override { return Open(Value::Array()); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }

    bool key(std::string& name) override {
        // The member starts as null and Add fills it with the value that follows. Nothing looks
        // for an earlier member, so a repeated name gives two.
        open.back().AsObject().emplace_back(std::move(name), Value());
        return true;
    }

    bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception& error) override {
        const std::string_view message = error.what();
        throw DataError(std::string(message.substr(message.find("] ") + 2)));
    }

private:
    bool Add(Value value) {
        if (open.empty())
            root = std::move(value);
        else if (open.back().IsArray())
            open.back().AsArray().push_back(std::move(value));
        else
            open.back().AsObject().back().second = std::move(value);
        return true;
    }

    bool Open(Value container) {
        open.push_back(std::move(container));
        CheckDepth(open.size());
        return true;
    }

    bool Close() {
        Value container = std::move(open.back());
        open.pop_back();
        return Add(std::move(container));
    }

    // The containers still being read, outermost first. For {"a":[1]} it holds the object, then
    // the array. Close moves the finished array into the object's last member, and the object,
    // closed with nothing left open, becomes the root.
    std::vector<Value> open;
};

std::string RealText(double number) {
    // JSON has no number for these. As texts they read back as the same values.
    if (!std::isfinite(number))
        return '"' + ToText(number) + '"';
    const std::string text = fmt::format("{}", number);
    // A whole number comes out without a point, 60.0 as "60", and would read back as an Int
    // without the ".0". A text such as "1e+20" is already marked as real by its exponent.
    return text.find_first_of(".e") == std::string::npos ? text + ".0" : text;
}

class JsonWriter {
public:
    explicit JsonWriter(Json::Options options) : options(options) {}

    std::string text;

    void Write(const Value& value) {
        switch (value.GetKind()) {
        case Value::Kind::Null: text += "null"; break;
        case Value::Kind::Bool: text += value.AsBool() ? "true" : "false"; break;
        case Value::Kind::Int: text += std::to_string(value.AsInt()); break;
        case Value::Kind::Double: text += RealText(value.AsDouble()); break;
        case Value::Kind::Text: WriteText(value.AsText()); break;
        case Value::Kind::Array: WriteArray(value.AsArray()); break;
        case Value::Kind::Object: WriteObject(value.AsObject()); break;
        }
    }

private:
    void WriteText(const std::string& content) {
        // Characters outside ASCII stay as they are. Bytes that are not valid UTF-8 become the
        // replacement character, where the default handler would throw.
        text += nlohmann::json(content).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    }

    void WriteArray(const Value::Array& items) {
        Open('[');
        for (const Value& item : items) {
            NextItem();
            Write(item);
        }
        Close(']');
    }

    void WriteObject(const Value::Members& members) {
        Open('{');
        for (const auto& [name, member] : members) {
            // Skipping before NextItem leaves no stray comma. Nulls in arrays are still written,
            // since dropping one would shift the items after it.
            if (options.omitNulls && member.IsNull())
                continue;
            NextItem();
            WriteText(name);
            text += options.indented ? ": " : ":";
            Write(member);
        }
        Close('}');
    }

    void Open(char bracket) {
        text += bracket;
        CheckDepth(++depth);
    }

    void NextItem() {
        if (!JustOpened())
            text += ',';
        NewLine();
    }

    void Close(char bracket) {
        // Leaving the level first lines the bracket up with the line that opened the container. An
        // empty container gets no line break and stays "[]".
        --depth;
        if (!JustOpened())
            NewLine();
        text += bracket;
    }

    // The output itself is the state. A finished item ends in a quote, letter, digit or closing
    // bracket, so even the text "[" is not mistaken for an opening.
    bool JustOpened() const { return text.back() == '[' || text.back() == '{'; }

    void NewLine() {
        if (options.indented)
            text.append("\n").append(depth * INDENT, ' ');
    }

    Json::Options options;
    std::size_t depth = 0;
};

constexpr const char* XML_TYPE = "type";
constexpr const char* XML_ITEM = "item";
/// Holds the name of a member that cannot be an element's name, such as the key of a map.
constexpr const char* XML_KEY = "key";

bool IsElementName(std::string_view name) {
    constexpr std::string_view ALLOWED = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz_0123456789";
    // Letters and the underscore lie above '9' in ASCII, so the last test only rejects a leading
    // digit: "a1" passes, "1a" does not.
    return !name.empty() && name.find_first_not_of(ALLOWED) == std::string_view::npos && name[0] > '9';
}

void AppendXml(pugi::xml_node parent, const std::string& name, const Value& value) {
    pugi::xml_node element = parent.append_child(IsElementName(name) ? name.c_str() : XML_ITEM);
    if (!IsElementName(name))
        element.append_attribute(XML_KEY) = name.c_str();
    if (value.IsText()) {
        element.text() = value.AsText().c_str();
    } else if (value.IsObject() && !value.AsObject().empty()) {
        for (const auto& [key, member] : value.AsObject())
            AppendXml(element, key, member);
    } else if (value.IsArray()) {
        element.append_attribute(XML_TYPE) = "list";
        for (const Value& item : value.AsArray())
            AppendXml(element, XML_ITEM, item);
    } else {
        // An empty object also comes here, as "{}", because an element with neither children nor a
        // type reads back as empty text.
        element.append_attribute(XML_TYPE) = "literal";
        element.text() = Json::Write(value).c_str();
    }
}

Value ReadXml(pugi::xml_node element, std::size_t depth) {
    CheckDepth(depth);
    const std::string_view type = element.attribute(XML_TYPE).value();
    if (type == "literal")
        return Json::Parse(element.text().get());
    // Without a type the result stays null until a child element is found, which is how the end
    // tells text from a record. A list starts as an array, so an empty one survives.
    Value result = type == "list" ? Value(Value::Array()) : Value();
    for (const pugi::xml_node child : element.children()) {
        if (child.type() != pugi::node_element)
            continue;
        if (result.IsArray())
            result.AsArray().push_back(ReadXml(child, depth + 1));
        else
            result.Set(child.attribute(XML_KEY).as_string(child.name()), ReadXml(child, depth + 1));
    }
    return result.IsNull() ? Value(element.text().get()) : result;
}

} // namespace

std::string Json::Write(const Value& value, Options options) {
    JsonWriter writer(options);
    writer.Write(value);
    return std::move(writer.text);
}

Value Json::Parse(std::string_view text) {
    ValueBuilder builder;
    nlohmann::json::sax_parse(text, &builder);
    return std::move(builder.root);
}

std::vector<std::uint8_t> Bson::Write(const Value& value) {
    try {
        // The ordered kind keeps the members in their order, where plain json would sort them by
        // name. Infinities and NaN arrive as texts, as RealText wrote them. A value that is not an
        // object makes to_bson throw.
        return nlohmann::ordered_json::to_bson(nlohmann::ordered_json::parse(Json::Write(value)));
    } catch (const nlohmann::json::exception& error) {
        throw DataError(error.what());
    }
}

Value Bson::Parse(std::span<const std::uint8_t> bytes) {
    ValueBuilder builder;
    nlohmann::json::sax_parse(bytes.begin(), bytes.end(), &builder, nlohmann::json::input_format_t::bson);
    return std::move(builder.root);
}

std::string Xml::Write(const Value& value, std::string_view rootName) {
    pugi::xml_document document;
    AppendXml(document, std::string(rootName), value);
    std::ostringstream text;
    document.save(text, "", pugi::format_raw | pugi::format_no_declaration);
    return text.str();
}

Value Xml::Parse(std::string_view text) {
    pugi::xml_document document;
    // The extra flag keeps white space that is all an element holds, so the text " " does not read
    // back as empty.
    const auto result =
        document.load_buffer(text.data(), text.size(), pugi::parse_default | pugi::parse_ws_pcdata_single);
    if (!result)
        throw DataError(result.description());
    return ReadXml(document.document_element(), 0);
}

} // namespace zorbel
