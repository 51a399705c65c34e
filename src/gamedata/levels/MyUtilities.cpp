/*
 * Turns level text into integer grids, at once or a frame later. Both ways end in ParseFileData,
 * which takes one grid row from each line that isn't empty. ParseFile and ParseFileAsync first
 * note the path in a shared static, so the warnings name the path noted last.
 */
#include "gamedata/levels/MyUtilities.h"

#include "foundation/QelLog.h"
#include "gamedata/levels/LevelsConfigDownloader.h"
#include "gamedata/levels/TextFields.h"
#include "platform/assets/Resources.h"
#include "platform/core/Format.h"
#include "platform/render/Texture.h"

#include <algorithm>

namespace zorbel {

std::string MyUtilities::ReadText(const std::string& path) {
    auto text = Resources::LoadText(path);
    if (!text)
        QelLog::Error("Missing level file: {}", path);
    // Empty text has no lines, so a missing file becomes a grid without rows.
    return std::move(text).value_or("");
}

IntGrid MyUtilities::ParseFile(const std::string& path, int columns) {
    fname = path;
    return ParseFileData(ReadText(path), columns);
}

IntGrid MyUtilities::ParseFileData(std::string_view text, int columns) {
    const auto lines = TextFields::Lines(text);
    IntGrid grid(static_cast<int>(lines.size()), columns);
    for (int row = 0; row < grid.Rows(); ++row) {
        const auto words = TextFields::Words(lines[row]);
        const int count = static_cast<int>(words.size());
        if (count != columns)
            QelLog::Warn("{} : Invalid csv[{}] has = {} instead of {} columns : {}", fname, row + 1, count, columns,
                         lines[row]);
        // Words past the last column are dropped. With 3 columns, "5 x" gives 5 and -1 and leaves
        // the third cell as the grid made it.
        for (int column = 0; column < std::min(count, columns); ++column)
            grid.At(row, column) = ParseInt(words[column]).value_or(-1);
    }
    return grid;
}

void MyUtilities::ParseFileAsync(const std::string& path, int columns, GridCallback callback) {
    fname = path;
    LevelsConfigDownloader::Instance()->StartRoutine(LoadFile(path, columns, std::move(callback)));
}

// Path and callback are held by value, since the routine outlives the call that started it.
Routine MyUtilities::LoadFile(std::string path, int columns, GridCallback callback) {
    co_await NextFrame();
    callback(ParseFileData(ReadText(path), columns));
}

bool MyUtilities::isErrorImage(const Texture& texture) {
    constexpr int PLACEHOLDER_SIZE = 8;
    return texture && texture.Width() == PLACEHOLDER_SIZE && texture.Height() == PLACEHOLDER_SIZE;
}

} // namespace zorbel
