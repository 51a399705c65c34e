/*
 * Implements a variant-based data tree with checked reading and errors that say where the data
 * went wrong. Each As function returns the held value, or a number converted without loss of
 * meaning where it allows that, and otherwise throws through ThrowExpected. A reader that catches
 * a DataError can pass it through Within at each level on the way out, which builds up the path of
 * field names and fills in a missing origin.
 */
#include "platform/core/Value.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

namespace zorbel {
namespace {

// Lists and maps are named before ToText is reached, because ToText would throw for them and lead
// back here. Long texts are cut to 60 in the message.
[[noreturn]] void ThrowExpected(const Value& value, std::string_view expected) {
    const std::string found = value.IsNull()     ? "nothing"
                              : value.IsArray()  ? "a list"
                              : value.IsObject() ? "a map"
                                                 : fmt::format("\"{:.60}\"", value.ToText());
    throw DataError(value, fmt::format("expected {}, found {}", expected, found));
}

template <class Number>
bool ParseWhole(const std::string& text, Number& number) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // Requires the number to fill the text, so "12px" and an empty text both fail.
    return error == std::errc() && end == text.data() + text.size();
}

std::string Describe(Value::Origin origin, const std::string& field, const std::string& problem) {
    return (origin.file ? fmt::format("{}:{}: ", *origin.file, origin.line) : "") +
           (field.empty() ? "" : field + ": ") + problem;
}

} // namespace

Value::Value() = default;
Value::Value(bool value) : data(value) {}
Value::Value(int value) : data(std::int64_t{value}) {}
Value::Value(std::int64_t value) : data(value) {}
Value::Value(double value) : data(value) {}
// Without this overload a string literal would convert to bool, which C++ prefers over building a
// std::string.
Value::Value(const char* text) : data(std::string(text)) {}
Value::Value(std::string text) : data(std::move(text)) {}
Value::Value(Array items) : data(std::move(items)) {}
Value::Value(Members members) : data(std::move(members)) {}
Value::Value(const Value&) = default;
Value::Value(Value&&) noexcept = default;
Value& Value::operator=(const Value&) = default;
Value& Value::operator=(Value&&) noexcept = default;
Value::~Value() = default;

bool Value::AsBool() const {
    if (!IsBool())
        ThrowExpected(*this, "true or false");
    return std::get<bool>(data);
}

std::int64_t Value::AsInt() const {
    if (IsInt())
        return std::get<std::int64_t>(data);
    // NaN fails the comparison with itself, and the bound keeps out infinities and values whose
    // cast to 64 bits would be undefined. So 3.0 reads as 3, and 3.5 is refused.
    if (const auto* number = std::get_if<double>(&data);
        number && *number == std::trunc(*number) && std::abs(*number) < 0x1p63)
        return static_cast<std::int64_t>(*number);
    // The text must be an integer as written: "3" is read, but "3.0" isn't, unlike the double 3.0.
    if (std::int64_t number = 0; IsText() && ParseWhole(AsText(), number))
        return number;
    ThrowExpected(*this, "a whole number");
}

double Value::AsDouble() const {
    if (IsNumber())
        return IsInt() ? static_cast<double>(AsInt()) : std::get<double>(data);
    if (double number = 0; IsText() && ParseWhole(AsText(), number))
        return number;
    ThrowExpected(*this, "a number");
}

const std::string& Value::AsText() const {
    if (!IsText())
        ThrowExpected(*this, "a text");
    return std::get<std::string>(data);
}

const Value::Array& Value::AsArray() const {
    if (!IsArray())
        ThrowExpected(*this, "a list");
    return std::get<Array>(data);
}

const Value::Members& Value::AsObject() const {
    if (!IsObject())
        ThrowExpected(*this, "a map");
    return std::get<Members>(data);
}

Value::Array& Value::AsArray() {
    return const_cast<Array&>(std::as_const(*this).AsArray());
}
Value::Members& Value::AsObject() {
    return const_cast<Members&>(std::as_const(*this).AsObject());
}

std::string Value::ToText() const {
    switch (GetKind()) {
    case Kind::Null: return {};
    case Kind::Bool: return AsBool() ? "true" : "false";
    case Kind::Int: return std::to_string(AsInt());
    case Kind::Double: return fmt::format("{}", AsDouble());
    default: return AsText();
    }
}

const Value* Value::Find(std::string_view key) const {
    // A linear search in member order; among duplicate names the first wins.
    if (IsObject())
        for (const auto& [name, value] : AsObject())
            if (name == key)
                return &value;
    return nullptr;
}

Value* Value::Find(std::string_view key) {
    return const_cast<Value*>(std::as_const(*this).Find(key));
}

Value& Value::Set(std::string_view key, Value value) {
    if (IsNull())
        data = Members();
    if (Value* existing = Find(key))
        return *existing = std::move(value);
    // A value that is neither null nor an object throws here. Appending may move the members, so
    // references from earlier Find or Set calls don't outlast it.
    return AsObject().emplace_back(key, std::move(value)).second;
}

bool Value::operator==(const Value& other) const {
    // Origins don't count, but kind and member order do: the int 1 differs from the double 1.0.
    return data == other.data;
}

DataError::DataError(const std::string& problem) : DataError(Value::Origin(), {}, problem) {}
DataError::DataError(const Value& at, const std::string& problem) : DataError(at.origin, {}, problem) {}
// The base class comes first and formats the message from the parameters before field and problem
// are moved from.
DataError::DataError(Value::Origin origin, std::string field, std::string problem)
    : std::runtime_error(Describe(origin, field, problem)), origin(origin), field(std::move(field)),
      problem(std::move(problem)) {}

DataError DataError::Within(std::string_view name, const Value& at) const {
    // The innermost origin with a file wins, and outer names go in front: Within("x") and then
    // Within("pos") give "pos.x". A new error is built because the message of a runtime_error is
    // fixed.
    return {origin.file ? origin : at.origin, field.empty() ? std::string(name) : fmt::format("{}.{}", name, field),
            problem};
}

} // namespace zorbel
