#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace zorbel {

/// A tree of plain data: what a JSON record or a YAML document holds. Objects keep the order of their members.
/// The `As` functions throw `DataError` when the value is of another kind.
class Value {
public:
    using Array = std::vector<Value>;
    using Member = std::pair<std::string, Value>;
    using Members = std::vector<Member>;
    enum class Kind { Null, Bool, Int, Double, Text, Array, Object };

    /// Where an author wrote the value; stored records have none.
    struct Origin {
        const std::string* file = nullptr;
        int line = 0;
    };

    Value();
    Value(bool value);
    Value(int value);
    Value(std::int64_t value);
    Value(double value);
    Value(const char* text);
    Value(std::string text);
    Value(Array items);
    Value(Members members);
    Value(const Value&);
    Value(Value&&) noexcept;
    Value& operator=(const Value&);
    Value& operator=(Value&&) noexcept;
    ~Value();

    Kind GetKind() const { return static_cast<Kind>(data.index()); }
    bool IsNull() const { return GetKind() == Kind::Null; }
    bool IsBool() const { return GetKind() == Kind::Bool; }
    bool IsInt() const { return GetKind() == Kind::Int; }
    bool IsNumber() const { return IsInt() || GetKind() == Kind::Double; }
    bool IsText() const { return GetKind() == Kind::Text; }
    bool IsArray() const { return GetKind() == Kind::Array; }
    bool IsObject() const { return GetKind() == Kind::Object; }

    bool AsBool() const;
    /// Numbers are also read from their decimal text.
    std::int64_t AsInt() const;
    double AsDouble() const;
    float AsFloat() const { return static_cast<float>(AsDouble()); }
    const std::string& AsText() const;
    const Array& AsArray() const;
    Array& AsArray();
    const Members& AsObject() const;
    Members& AsObject();
    /// A text, number or truth value as text; empty for null.
    std::string ToText() const;

    /// Null when this is no object or lacks the member.
    const Value* Find(std::string_view key) const;
    Value* Find(std::string_view key);
    /// Replaces or appends a member. A null value becomes an object first.
    Value& Set(std::string_view key, Value value);

    bool operator==(const Value& other) const;

    Origin origin;

private:
    std::variant<std::monostate, bool, std::int64_t, double, std::string, Array, Members> data;
};

/// Data that does not fit what reads it. The message names file and line where the value has an origin.
class DataError : public std::runtime_error {
public:
    explicit DataError(const std::string& problem);
    DataError(const Value& at, const std::string& problem);

    /// The same error, said to lie in the field `name`, whose value is `at`.
    DataError Within(std::string_view name, const Value& at) const;

private:
    DataError(Value::Origin origin, std::string field, std::string problem);

    Value::Origin origin;
    std::string field;
    std::string problem;
};

} // namespace zorbel
