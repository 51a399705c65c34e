#pragma once

#include <string_view>

/// How the tester window reads the numbers typed into its fields.
namespace zorbel::TesterNumbers {

/// The whole number that the text holds, blanks around it allowed; 0 for any other text, and for one too large.
int WholeOrZero(std::string_view text);

} // namespace zorbel::TesterNumbers
