/*
 * Builds an enumeration's table of names and values by parsing the text of its declaration,
 * following the language's own rule that an entry without a value is one more than the entry
 * before. Lookups then search the entries in order, so where two names share a value, the first
 * declared is the one given.
 */
#include "platform/core/Enum.h"

#include <algorithm>
#include <ranges>

namespace zorbel {
namespace {

std::string_view WithoutBlanks(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    return first == text.npos ? "" : text.substr(first, text.find_last_not_of(' ') - first + 1);
}

int ParseLiteral(std::string_view literal) {
    std::string digits(literal);
    std::erase(digits, '\'');
    // Base 0 lets the prefix decide, so "0x1F" is 31. Reading 64 bits before the cast takes
    // 0xFFFFFFFF to -1.
    return static_cast<int>(std::stoll(digits, nullptr, 0));
}

} // namespace

EnumTable::EnumTable(std::string_view declaration) {
    std::int64_t next = 0;
    for (const auto part : std::views::split(declaration, ',')) {
        const std::string_view text(part.begin(), part.end());
        const auto equals = text.find('=');
        const std::string_view name = WithoutBlanks(text.substr(0, equals));
        // A comma after the last entry leaves an empty part.
        if (name.empty())
            continue;
        if (equals != text.npos) {
            const std::string_view given = WithoutBlanks(text.substr(equals + 1));
            // Only entries already added can be found, so in "A = 3, B, C = A" the values are 3, 4
            // and 3.
            const auto earlier = ValueOf(given);
            next = earlier ? *earlier : ParseLiteral(given);
        }
        entries.push_back({name, static_cast<int>(next++)});
    }
}

std::string EnumTable::NameOf(int value) const {
    const auto entry = std::ranges::find(entries, value, &Entry::value);
    return entry == entries.end() ? std::to_string(value) : std::string(entry->name);
}

std::optional<int> EnumTable::ValueOf(std::string_view name) const {
    const auto entry = std::ranges::find(entries, name, &Entry::name);
    return entry == entries.end() ? std::nullopt : std::optional(entry->value);
}

bool EnumTable::Contains(int value) const {
    return std::ranges::find(entries, value, &Entry::value) != entries.end();
}

} // namespace zorbel
