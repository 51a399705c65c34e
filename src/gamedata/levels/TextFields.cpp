/*
 * Splits text into views at single separator characters and, for lines and words, then drops the
 * empty pieces.
 */
#include "gamedata/levels/TextFields.h"

namespace zorbel::TextFields {
namespace {

std::vector<std::string_view> Cut(std::string_view text, std::string_view separators) {
    std::vector<std::string_view> pieces;
    for (auto end = text.find_first_of(separators); end != text.npos; end = text.find_first_of(separators)) {
        pieces.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    // The rest after the last separator counts even when empty, so "3," gives "3" and "", and
    // empty text gives one empty piece.
    pieces.push_back(text);
    return pieces;
}

std::vector<std::string_view> WithoutEmpty(std::vector<std::string_view> pieces) {
    std::erase(pieces, std::string_view());
    return pieces;
}

} // namespace

std::vector<std::string_view> Lines(std::string_view text) {
    // "\r\n" cuts twice, and the empty piece between goes with the blank lines.
    return WithoutEmpty(Cut(text, "\r\n"));
}
std::vector<std::string_view> Fields(std::string_view line) {
    return Cut(line, "\t ,");
}
std::vector<std::string_view> Words(std::string_view line) {
    return WithoutEmpty(Fields(line));
}

} // namespace zorbel::TextFields
