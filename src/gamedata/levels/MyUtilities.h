#pragma once

#include "gamedata/levels/IntGrid.h"
#include "platform/scene/Routine.h"

#include <functional>
#include <string>
#include <string_view>

namespace zorbel {

class Texture;

/// Reads text files of integers, such as the layouts and the score rules, into a grid.
class MyUtilities {
public:
    using GridCallback = std::function<void(IntGrid)>;

    /// The text of a level file; empty, with an error logged, if the game was built without it.
    static std::string ReadText(const std::string& path);
    static IntGrid ParseFile(const std::string& path, int columns);
    /// Every line becomes a row. Missing numbers read as 0, with a warning, and unreadable ones as -1.
    static IntGrid ParseFileData(std::string_view text, int columns);
    /// Calls back on a later frame.
    static void ParseFileAsync(const std::string& path, int columns, GridCallback callback);
    static Routine LoadFile(std::string path, int columns, GridCallback callback);

    /// Whether the texture is the small placeholder that a failed image download leaves.
    static bool isErrorImage(const Texture& texture);

private:
    /// The file that was started last, for warnings.
    static inline std::string fname;
};

} // namespace zorbel
