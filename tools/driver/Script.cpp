/*
 * Turns a script's text into numbered lines of words, and a word into a number, value, span or
 * switch when a command asks for it. Splitting shrinks one view from the front: each helper that
 * takes a word also removes it, so the loop goes on where the word ended. A quote left open fails
 * the whole parse before any line is returned, while a word of the wrong kind fails only when it
 * is converted.
 */
#include "driver/Script.h"

#include <fmt/format.h>

#include <ranges>

namespace zorbel::driver {
namespace {

// The carriage return counts as a blank, so Windows line ends do not stick to the last word.
constexpr std::string_view BLANKS = " \t\r";

Word TakeQuoted(std::string_view& rest, int line) {
    Word word{.isQuoted = true};
    for (std::size_t i = 1; i < rest.size(); ++i) {
        if (rest[i] == '"') {
            rest.remove_prefix(i + 1);
            return word;
        }
        // "a\"b" gives a"b, and \n gives a plain n, not a line break.
        word.text += rest[i] == '\\' && i + 1 < rest.size() ? rest[++i] : rest[i];
    }
    throw CommandFailed(fmt::format("line {}: a quote is not closed", line));
}

Word TakePlain(std::string_view& rest) {
    // Without a blank the rest of the line is the word. A # or a quote inside it is kept: a#b is
    // one word.
    Word word{std::string(rest.substr(0, rest.find_first_of(BLANKS)))};
    rest.remove_prefix(word.text.size());
    return word;
}

std::vector<Word> SplitWords(std::string_view rest, int line) {
    std::vector<Word> words;
    while (true) {
        // When only blanks remain, the search gives npos, which is cut to the size because
        // removing more than that is undefined.
        rest.remove_prefix(std::min(rest.find_first_not_of(BLANKS), rest.size()));
        if (rest.empty() || rest[0] == '#')
            return words;
        words.push_back(rest[0] == '"' ? TakeQuoted(rest, line) : TakePlain(rest));
    }
}

} // namespace

double Word::AsNumber() const {
    try {
        return Value(text.starts_with('+') ? text.substr(1) : text).AsDouble();
    } catch (const DataError& error) {
        throw CommandFailed(error.what());
    }
}

Value Word::AsValue() const {
    // Quotes keep "12" or "true" a text; unquoted, 12 becomes an integer and 0.5 a double.
    if (isQuoted)
        return text;
    if (text == "true" || text == "false")
        return text == "true";
    return text.find('.') == text.npos ? Value(Value(text).AsInt()) : Value(AsNumber());
}

TimeSpan Word::AsSpan() const {
    const struct {
        char unit;
        double seconds;
    } units[] = {{'s', 1}, {'m', 60}, {'h', 3'600}, {'d', 86'400}};
    for (const auto [unit, seconds] : units)
        if (text.ends_with(unit))
            return TimeSpan::FromSeconds(Word{text.substr(0, text.size() - 1)}.AsNumber() * seconds);
    throw CommandFailed(fmt::format("expected a span such as +90s, +50m, +6h or +2d, found {}", text));
}

bool Word::AsSwitch() const {
    if (text != "on" && text != "off")
        throw CommandFailed("expected on or off");
    return text == "on";
}

std::vector<Line> ParseScript(std::string_view script) {
    std::vector<Line> lines;
    int number = 0;
    for (const auto part : std::views::split(script, '\n')) {
        const std::string_view text(part.begin(), part.end());
        // Counted before empty and comment lines are dropped, so the numbers match the script.
        ++number;
        if (auto words = SplitWords(text, number); !words.empty())
            lines.push_back({number, std::string(text), std::move(words)});
    }
    return lines;
}

} // namespace zorbel::driver
