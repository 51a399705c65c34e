/*
 * Splits an absolute address into four strings and joins them again. Parse eats its text from the
 * left through TakeUntil, so scheme, authority, path and fragment must be taken in that order.
 */
#include "foundation/utility/Uri.h"

#include "platform/core/Strings.h"

#include <stdexcept>

namespace zorbel {
namespace {

/// Cuts off and returns what comes before the first of the `stops`.
std::string TakeUntil(std::string_view& text, std::string_view stops) {
    // With none of the stops present, find_first_of gives npos and the whole text is taken.
    const std::string_view piece = text.substr(0, text.find_first_of(stops));
    text.remove_prefix(piece.size());
    return std::string(piece);
}

bool IsScheme(std::string_view text) {
    // Digits and "+-." sort below 'a', so the first test leaves only letters to start with.
    return !text.empty() && text[0] >= 'a' &&
           text.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789+-.") == std::string_view::npos;
}

} // namespace

Uri Uri::Parse(std::string_view text) {
    const std::string trimmed = Strings::Trim(text);
    std::string_view rest = trimmed;
    Uri uri;
    uri.scheme = Strings::ToLower(TakeUntil(rest, ":"));
    const bool hasAuthority = rest.starts_with("://");
    // The colon is still in `rest`, so this asks for at least one character after it.
    bool valid = IsScheme(uri.scheme) && rest.size() > 1;
    if (valid)
        rest.remove_prefix(hasAuthority ? 3 : 1);
    if (hasAuthority) {
        uri.authority = TakeUntil(rest, "/?#");
        valid = valid && (!uri.authority.empty() || uri.scheme == "file") && !Strings::Contains(uri.authority, " ");
    }
    if (!valid)
        throw std::invalid_argument("Invalid URI: " + trimmed);
    uri.pathAndQuery = (hasAuthority && !rest.starts_with('/') ? "/" : "");
    uri.pathAndQuery += TakeUntil(rest, "#");
    // Keeps its "#", which is why ToString adds none.
    uri.fragment = rest;
    return uri;
}

std::string Uri::ToString() const {
    return scheme + (pathAndQuery.starts_with('/') ? "://" : ":") + authority + pathAndQuery + fragment;
}

} // namespace zorbel
