#pragma once

#include "levelgen/Plan.h"

#include <filesystem>

namespace zorbel::levelgen {

/// One picture of `content/levels/`, under a heading such as "== level 26 type=BigBird".
struct Drawing {
    /// "level", "bonus", "endless" or "motif".
    std::string kind;
    /// Its number, or a motif's name.
    std::string name;
    GameMode::Type mode{};
    LevelType type{};
    /// Each sign with the mark behind it, such as "y" or "y+".
    std::map<Cell, std::string> signs;
    /// File and line, for messages.
    std::string place;

    int Number() const { return std::stoi(name); }
    int Rows() const { return signs.rbegin()->first.row + 1; }
    /// Throws for an unknown sign, and for a bubble that hangs from nothing.
    Board ToBoard() const;
};

std::vector<Drawing> ReadDrawings(const std::filesystem::path& folder);

} // namespace zorbel::levelgen
