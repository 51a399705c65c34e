/*
 * Fills the table of sprites from a text index, line by line, when it is first asked for. A page
 * line makes a texture that knows its file and size but holds no pixels, and the sprite lines
 * after it share that texture until the next page line. Other kinds of line are passed over.
 */
#include "platform/render/SpriteIndex.h"

#include "platform/assets/Content.h"
#include "platform/render/TextureData.h"

#include <charconv>
#include <fstream>

namespace zorbel {

/// Hands out the fields of one line in turn.
class SpriteIndex::Line {
public:
    explicit Line(std::string_view text) : rest(text) {}

    // Past the last field this gives empty text, as the minimum keeps the prefix within what is
    // left; Number then throws on it.
    std::string_view Text() {
        const std::string_view field = rest.substr(0, rest.find('\t'));
        rest.remove_prefix(std::min(rest.size(), field.size() + 1));
        return field;
    }

    float Number() {
        const std::string_view field = Text();
        float number = 0;
        if (std::from_chars(field.data(), field.data() + field.size(), number).ec != std::errc())
            throw DataError("The sprite index is damaged; build the content again");
        return number;
    }

    // Braces evaluate from left to right, so the first field is x.
    Vec2 Pair() { return {Number(), Number()}; }

private:
    std::string_view rest;
};

const std::map<std::string, Sprite, std::less<>>& SpriteIndex::Sprites() {
    static const SpriteIndex index(Content::Root() / "resources/art/sprites.index");
    return index.sprites;
}

SpriteIndex::SpriteIndex(const std::filesystem::path& file) {
    std::ifstream stream(file);
    Texture page;
    for (std::string text; std::getline(stream, text);) {
        Line line(text);
        const std::string_view kind = line.Text();
        if (kind == "sprite") {
            AddSprite(line, page);
        } else if (kind == "page") {
            auto data = std::make_shared<TextureData>();
            data->pageFile = file.parent_path() / line.Text();
            data->width = static_cast<int>(line.Number());
            data->height = static_cast<int>(line.Number());
            data->mipmapped = true;
            page = Texture(std::move(data));
        }
    }
}

void SpriteIndex::AddSprite(Line& line, const Texture& page) {
    auto info = std::make_shared<Sprite::Info>();
    info->name = line.Text();
    line.Text(); // The source file, which only the build's messages name.
    const Vec2 pageSize(page.Width(), page.Height());
    const Vec2 topLeft = line.Pair() / pageSize;
    const Vec2 extent = line.Pair() / pageSize;
    info->texture = page;
    // Texture rows count down but sprite points count up, so the origin is the bottom edge and the
    // height negative. On a page 1000 high, y 100 and height 50 give 0.15 and -0.05, so the
    // sprite's top is at 0.1.
    info->uvOrigin = {topLeft.x, topLeft.y + extent.y};
    info->uvExtent = {extent.x, -extent.y};
    info->size = line.Pair();
    info->pivot = line.Pair();
    info->border = {line.Number(), line.Number(), line.Number(), line.Number()};
    // A name listed twice keeps the later line.
    sprites[info->name].info = info;
}

} // namespace zorbel
