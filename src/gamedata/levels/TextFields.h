#pragma once

#include <string_view>
#include <vector>

/// Cuts the level files into lines and fields. The pieces point into the text that was given.
namespace zorbel::TextFields {

/// Any line end will do; empty lines are dropped.
std::vector<std::string_view> Lines(std::string_view text);
/// Cuts at each tab, blank and comma, so two separators in a row make an empty field.
std::vector<std::string_view> Fields(std::string_view line);
/// The fields that are not empty.
std::vector<std::string_view> Words(std::string_view line);

} // namespace zorbel::TextFields
