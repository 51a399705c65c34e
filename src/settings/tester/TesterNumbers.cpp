/*
 * Reads a typed number strictly: outer blanks and one leading plus are dropped, then the whole
 * rest must parse, so " 42 " gives 42 and "12a" gives 0.
 */
#include "settings/tester/TesterNumbers.h"

#include <charconv>

namespace zorbel::TesterNumbers {

int WholeOrZero(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    // `from_chars` accepts a minus sign but no plus.
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() && !text.empty() ? value : 0;
}

} // namespace zorbel::TesterNumbers
