// Links the packaged fonts into the built content, so that the game finds them like any other file.

#include "content/common/ContentStep.h"

#include <fmt/format.h>

#include <stdexcept>

namespace {

namespace fs = std::filesystem;

constexpr std::string_view SYSTEM_FONTS = "/usr/share/fonts";

// The file is looked up below SYSTEM_FONTS; the package serves only the error message. Links carry
// the bare file name, so no two entries may end in the same one.
constexpr struct {
    std::string_view package, file;
} FONTS[] = {
    {"fonts-cherrybomb", "opentype/cherrybomb/CherryBomb-Regular.otf"},
    {"fonts-quicksand", "truetype/quicksand/Quicksand-Bold.ttf"},
    {"fonts-comfortaa", "truetype/comfortaa/Comfortaa-Bold.ttf"},
    {"fonts-noto-core", "truetype/noto/NotoSans-Bold.ttf"},
    // For the developers' windows.
    {"fonts-noto-core", "truetype/noto/NotoSans-Regular.ttf"},
    {"fonts-noto-core", "truetype/noto/NotoSans-BoldItalic.ttf"},
    {"fonts-noto-core", "truetype/noto/NotoSansArabic-Bold.ttf"},
    {"fonts-noto-core", "truetype/noto/NotoSansDevanagari-Bold.ttf"},
    {"fonts-noto-core", "truetype/noto/NotoSansHebrew-Bold.ttf"},
    {"fonts-noto-core", "truetype/noto/NotoSansThai-Bold.ttf"},
    {"fonts-noto-core", "truetype/noto/NotoSansSymbols2-Regular.ttf"},
    {"fonts-noto-cjk", "opentype/noto/NotoSansCJK-Bold.ttc"},
};

void LinkFonts(const zorbel::content::Folders& folders) {
    const fs::path folder = folders.output / "resources" / "fonts";
    // Starting empty drops links to fonts no longer listed, and create_symlink would fail on a
    // link left from an earlier run. Only the links go, not the fonts behind them.
    fs::remove_all(folder);
    fs::create_directories(folder);
    for (const auto& [package, file] : FONTS) {
        const fs::path source = fs::path(SYSTEM_FONTS) / file;
        // Checked first because a link to a missing file can be made without an error, and would
        // only fail when something opens it.
        if (!fs::exists(source))
            throw std::runtime_error(fmt::format("{} is missing; install the package {}", source.string(), package));
        fs::create_symlink(source, folder / source.filename());
    }
}

} // namespace

int main(int argc, char** argv) {
    return zorbel::content::RunStep(argc, argv, LinkFonts);
}
