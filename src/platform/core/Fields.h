#pragma once

#include "platform/core/Enum.h"
#include "platform/core/Math.h"
#include "platform/core/Value.h"

#include <array>
#include <cstddef>
#include <initializer_list>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

/// Lists the members that templates set, copies take over and records store: `FIELDS(label, rollSeconds)`.
/// A component lists only its own; those of its bases are found by themselves.
#define FIELDS(...)                                                                                                    \
    friend struct ::zorbel::FieldAccess;                                                                               \
    template <class List>                                                                                              \
    void ListFields(List& fieldList) {                                                                                 \
        fieldList.Add(#__VA_ARGS__ __VA_OPT__(, ) __VA_ARGS__);                                                        \
    }

/// For a record that extends another.
#define FIELDS_WITH_BASE(Base, ...)                                                                                    \
    friend struct ::zorbel::FieldAccess;                                                                               \
    template <class List>                                                                                              \
    void ListFields(List& fieldList) {                                                                                 \
        fieldList.Add(#__VA_ARGS__ __VA_OPT__(, ) __VA_ARGS__);                                                        \
        Base::ListFields(fieldList);                                                                                   \
    }

namespace zorbel {

class CopyMap;
class FieldList;

/// How a type is read from and written to a `Value`. A specialisation has
///   `static T Read(const Value&)` or `static void ReadInto(T&, const Value&)`, which throw `DataError`,
/// and where it applies
///   `static Value Write(const T&)`,
///   `static void Relink(T&, const CopyMap&)`, to point references at a fresh copy's own objects, and
///   `static bool IsMissing(const T&)`, if a template must fill the field.
template <class T>
struct Codec;

/// Fills `target` from `value`. Members that the value lacks stay as they are. Throws `DataError`.
template <class T>
void FromValue(const Value& value, T& target) {
    if constexpr (requires { &Codec<T>::ReadInto; })
        Codec<T>::ReadInto(target, value);
    else
        target = Codec<T>::Read(value);
}

template <class T>
T FromValue(const Value& value) {
    T result{};
    FromValue(value, result);
    return result;
}

template <class T>
Value ToValue(const T& source) {
    if constexpr (requires { &Codec<T>::Write; })
        return Codec<T>::Write(source);
    else
        throw DataError("this field cannot be stored");
}

template <class T>
void Relink(T& field, const CopyMap& copies) {
    if constexpr (requires { &Codec<T>::Relink; })
        Codec<T>::Relink(field, copies);
}

/// While one of these lives, a member that a record does not have is an error. Authored content is read that way;
/// stored records are not, since they may come from another version.
class StrictReading {
public:
    StrictReading();
    ~StrictReading();
    StrictReading(const StrictReading&) = delete;
    StrictReading& operator=(const StrictReading&) = delete;

    static bool IsOn();
};

/// While one of these lives, a member of a record that does not read keeps the value it had, an entry of a map that
/// does not read whole is left out, as its owner may make it afresh, and each is noted here while the rest reads.
/// Stored records are read so, that one damaged field costs no other. Strict reading skips nothing.
class PartialReading {
public:
    PartialReading();
    ~PartialReading();
    PartialReading(const PartialReading&) = delete;
    PartialReading& operator=(const PartialReading&) = delete;

    /// What was skipped, each error naming the path of the member within the record.
    const std::vector<DataError>& Skipped() const { return skipped; }

    /// For the readers of members and entries. `Mark` is where the innermost reading stands, or `NONE`. `Skip` notes
    /// that the member `name` did not read, in place of what was skipped within it since `mark`, and answers false
    /// when nothing reads partially. `Within` says that what was skipped since `mark` lies in the member `name`, and
    /// answers whether nothing was.
    static std::size_t Mark();
    [[nodiscard]] static bool Skip(std::size_t mark, std::string_view name, const Value& value, const DataError& error);
    static bool Within(std::size_t mark, std::string_view name, const Value& value);

    static constexpr std::size_t NONE = std::numeric_limits<std::size_t>::max();

private:
    std::vector<DataError> skipped;
    PartialReading* outer;
};

/// The operations on a field whose type is no longer known.
struct FieldType {
    void (*read)(void* field, const Value& value);
    Value (*write)(const void* field);
    void (*assign)(void* field, const void* source);
    void (*relink)(void* field, const CopyMap& copies);
    bool (*isMissing)(const void* field);
};

template <class T>
inline constexpr FieldType FIELD_TYPE{
    [](void* field, const Value& value) { FromValue(value, *static_cast<T*>(field)); },
    [](const void* field) { return ToValue(*static_cast<const T*>(field)); },
    [](void* field, const void* source) { *static_cast<T*>(field) = *static_cast<const T*>(source); },
    [](void* field, const CopyMap& copies) { Relink(*static_cast<T*>(field), copies); },
    []([[maybe_unused]] const void* field) {
        if constexpr (requires { &Codec<T>::IsMissing; })
            return Codec<T>::IsMissing(*static_cast<const T*>(field));
        else
            return false;
    }};

struct Field {
    void* address;
    const FieldType* type;
    std::string_view name = {};
};

/// Where a field lies within an object of its class.
struct FieldPlace {
    std::ptrdiff_t offset;
    const FieldType* type;
    std::string_view name;
};

/// The fields of one object.
class FieldList {
public:
    FieldList() = default;
    explicit FieldList(std::vector<Field> fields) : fields(std::move(fields)) {}

    template <class... T>
    void Add(const char* names, T&... members) {
        Append(names, {Field{&members, &FIELD_TYPE<T>}...});
    }

    /// The fields at `places` within the object at `object`.
    static FieldList At(const std::vector<FieldPlace>& places, void* object);

    const std::vector<Field>& All() const { return fields; }
    const Field* Find(std::string_view name) const;
    /// Where each field lies within the object at `object`, of `size` bytes; none if one lies outside it.
    std::optional<std::vector<FieldPlace>> PlacesWithin(const void* object, std::size_t size) const;

    void Read(const Value& members) const;
    void ReadMember(const std::string& name, const Value& value) const;
    Value Write() const;
    void Relink(const CopyMap& copies) const;

private:
    void Append(std::string_view names, std::initializer_list<Field> added);

    std::vector<Field> fields;
};

/// The friend through which field lists are reached, wherever a class has put them.
struct FieldAccess {
    template <class T>
    static auto List(T& object, FieldList& list) -> decltype(object.ListFields(list)) {
        object.ListFields(list);
    }
};

template <class T>
concept HasFields = requires(T& object, FieldList& list) { FieldAccess::List(object, list); };

template <HasFields T>
FieldList FieldsOf(const T& object) {
    const auto listed = [&] {
        FieldList list;
        FieldAccess::List(const_cast<T&>(object), list);
        return list;
    };
    // Every object of a type lists the same members at the same places within it, and listing them parses their
    // names and looks for those that a base repeats: each type's are listed once and then placed on the object.
    static const std::optional<std::vector<FieldPlace>> places = listed().PlacesWithin(&object, sizeof(T));
    return places ? FieldList::At(*places, const_cast<T*>(&object)) : listed();
}

template <HasFields T>
struct Codec<T> {
    static void ReadInto(T& record, const Value& value) { FieldsOf(record).Read(value); }
    static Value Write(const T& record) { return FieldsOf(record).Write(); }
    static void Relink(T& record, const CopyMap& copies) { FieldsOf(record).Relink(copies); }
};

/// Declares the codec of a type that is read and written whole.
#define DECLARE_CODEC(Type)                                                                                            \
    template <>                                                                                                        \
    struct Codec<Type> {                                                                                               \
        static Type Read(const Value& value);                                                                          \
        static Value Write(const Type& source);                                                                        \
    }

DECLARE_CODEC(bool);
DECLARE_CODEC(float);
DECLARE_CODEC(double);
DECLARE_CODEC(std::string);
DECLARE_CODEC(Value);
/// `[x, y]`, or one number for both.
DECLARE_CODEC(Vec2);
DECLARE_CODEC(Vec2i);
/// `[x, y, z]`, `[x, y]` with z 0, or one number for all.
DECLARE_CODEC(Vec3);
DECLARE_CODEC(Vec4);
/// `"#rrggbb"`, `"#rrggbbaa"` or `[r, g, b, a]`.
DECLARE_CODEC(Color);
/// `[x, y, width, height]`.
DECLARE_CODEC(Rect);

namespace detail {
std::int64_t ReadInteger(const Value& value, std::int64_t min, std::int64_t max);
int ReadEnum(const Value& value, const EnumTable& table);
/// Null reads as no items.
const Value::Array& ItemsOf(const Value& value);
const Value::Members& MembersOf(const Value& value);

template <class T>
concept Map = requires { typename T::mapped_type; };
template <class T>
concept Sequence = !Map<T> && !HasFields<T> &&
                   requires(T items, typename T::value_type item) { items.insert(items.end(), std::move(item)); };

template <class Items>
Value WriteItems(const Items& items) {
    Value::Array array;
    for (const typename Items::value_type& item : items)
        array.push_back(ToValue(item));
    return array;
}

template <class Items>
void RelinkItems(Items& items, const CopyMap& copies) {
    if constexpr (std::is_same_v<decltype(*items.begin()), typename Items::value_type&>)
        for (auto& item : items)
            Relink(item, copies);
}
} // namespace detail

template <std::integral T>
struct Codec<T> {
    static T Read(const Value& value) {
        constexpr auto MAX = std::min<std::uint64_t>(std::numeric_limits<T>::max(), INT64_MAX);
        return static_cast<T>(detail::ReadInteger(value, std::numeric_limits<T>::min(), MAX));
    }
    static Value Write(T number) { return static_cast<std::int64_t>(number); }
};

/// Written as its number; read from its name or number.
template <class T>
    requires std::is_enum_v<T>
struct Codec<T> {
    static T Read(const Value& value) {
        if constexpr (NamedEnum<T>)
            return static_cast<T>(detail::ReadEnum(value, EnumTableOf<T>()));
        else
            return static_cast<T>(FromValue<int>(value));
    }
    static Value Write(T value) { return static_cast<int>(value); }
};

template <detail::Sequence T>
struct Codec<T> {
    static T Read(const Value& value) {
        T items;
        for (const Value& item : detail::ItemsOf(value))
            items.insert(items.end(), FromValue<typename T::value_type>(item));
        return items;
    }
    static Value Write(const T& items) { return detail::WriteItems(items); }
    static void Relink(T& items, const CopyMap& copies) { detail::RelinkItems(items, copies); }
};

template <class T, std::size_t N>
struct Codec<std::array<T, N>> {
    static void ReadInto(std::array<T, N>& items, const Value& value) {
        if (value.AsArray().size() != N)
            throw DataError(value, "expected " + std::to_string(N) + " items");
        // Whole or not at all, so that a field that does not read keeps what it had.
        std::array<T, N> read = items;
        for (std::size_t i = 0; i < N; ++i)
            FromValue(value.AsArray()[i], read[i]);
        items = std::move(read);
    }
    static Value Write(const std::array<T, N>& items) { return detail::WriteItems(items); }
    static void Relink(std::array<T, N>& items, const CopyMap& copies) { detail::RelinkItems(items, copies); }
};

/// Keys are texts, integers or the names of an enumeration.
template <detail::Map T>
struct Codec<T> {
    static T Read(const Value& value) {
        T map;
        for (const auto& [key, item] : detail::MembersOf(value)) {
            const std::size_t mark = PartialReading::Mark();
            try {
                auto read = FromValue<typename T::mapped_type>(item);
                auto readKey = FromValue<typename T::key_type>(Value(key));
                if (PartialReading::Within(mark, key, item))
                    map.insert_or_assign(std::move(readKey), std::move(read));
            } catch (const DataError& error) {
                if (!PartialReading::Skip(mark, key, item, error))
                    throw;
            }
        }
        return map;
    }
    static Value Write(const T& map) {
        Value::Members members;
        for (const auto& [key, item] : map) {
            if constexpr (NamedEnum<typename T::key_type>)
                members.emplace_back(EnumName(key), ToValue(item));
            else
                members.emplace_back(ToValue(key).ToText(), ToValue(item));
        }
        return members;
    }
    static void Relink(T& map, const CopyMap& copies) {
        for (auto& entry : map)
            zorbel::Relink(entry.second, copies);
    }
};

template <class T>
struct Codec<std::optional<T>> {
    static std::optional<T> Read(const Value& value) {
        return value.IsNull() ? std::nullopt : std::optional<T>(FromValue<T>(value));
    }
    static Value Write(const std::optional<T>& item) { return item ? ToValue(*item) : Value(); }
    static void Relink(std::optional<T>& item, const CopyMap& copies) {
        if (item)
            zorbel::Relink(*item, copies);
    }
};

template <class T>
struct Codec<std::shared_ptr<T>> {
    static std::shared_ptr<T> Read(const Value& value) {
        return value.IsNull() ? nullptr : std::make_shared<T>(FromValue<std::remove_const_t<T>>(value));
    }
    static Value Write(const std::shared_ptr<T>& item) { return item ? ToValue(*item) : Value(); }
};

} // namespace zorbel
