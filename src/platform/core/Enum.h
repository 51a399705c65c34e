/*
 * Gives enumerations their names at run time. The ENUM macros declare the type and, beside it, a
 * function that returns the declaration's own text; EnumTableOf parses that text into a table on
 * first use, and the other templates are typed lookups in that table.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

/// Declares an `enum class` together with its names: `ENUM(Gift, None = -1, Coins, Lives = 5);`.
/// Given values are integer literals or earlier names.
#define ENUM(Name, ...)                                                                                                \
    enum class Name { __VA_ARGS__ };                                                                                   \
    [[maybe_unused]] constexpr const char* EnumDeclaration(Name) {                                                     \
        return #__VA_ARGS__;                                                                                           \
    }

/// The same, inside a class.
#define MEMBER_ENUM(Name, ...)                                                                                         \
    enum class Name { __VA_ARGS__ };                                                                                   \
    [[maybe_unused]] friend constexpr const char* EnumDeclaration(Name) {                                              \
        return #__VA_ARGS__;                                                                                           \
    }

namespace zorbel {

/// The names and values of one enumeration, in the order of its declaration.
class EnumTable {
public:
    struct Entry {
        // A view into the declaration, so the text given to the table must outlive it. The macros
        // pass a string literal, which lasts as long as the program.
        std::string_view name;
        int value;
    };

    explicit EnumTable(std::string_view declaration);

    /// A value without a name gives its number.
    std::string NameOf(int value) const;
    // None for an unknown name. The match is exact, capitals included.
    std::optional<int> ValueOf(std::string_view name) const;
    bool Contains(int value) const;
    const std::vector<Entry>& Entries() const { return entries; }

private:
    std::vector<Entry> entries;
};

// Holds for enumerations declared with the macros. EnumDeclaration is found through the argument's
// type, so the enumeration may live in another namespace or inside a class.
template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E value) { EnumDeclaration(value); };

template <NamedEnum E>
const EnumTable& EnumTableOf() {
    // One table for each enumeration, built at the first call and kept until the program ends.
    // `E{}` only selects the overload, so zero need not be a named value.
    static const EnumTable table(EnumDeclaration(E{}));
    return table;
}

template <NamedEnum E>
std::string EnumName(E value) {
    return EnumTableOf<E>().NameOf(static_cast<int>(value));
}

// Takes names only: the number that EnumName gives for a value without a name is not read back.
template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name) {
    const auto value = EnumTableOf<E>().ValueOf(name);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

// Worth asking after a cast from an integer, since an enumeration can hold values that have no
// name.
template <NamedEnum E>
bool IsDefined(E value) {
    return EnumTableOf<E>().Contains(static_cast<int>(value));
}

// In the order of the declaration; a value with two names comes twice.
template <NamedEnum E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    for (const auto& entry : EnumTableOf<E>().Entries())
        values.push_back(static_cast<E>(entry.value));
    return values;
}

} // namespace zorbel
