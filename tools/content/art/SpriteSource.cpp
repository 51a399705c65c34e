/*
 * Turns SVG text into sprite pictures with pugixml, librsvg and Cairo. A flag is drawn as a whole
 * document at a fixed size, while in a family each top-level symbol with a suitable id becomes a
 * sprite. For a family, the symbols are measured, the palette's definitions are copied in, and a
 * `use` element is added for each sprite; the document is then saved, opened once and painted one
 * `use` at a time. A picture's index ties it to its `use`, so the list must keep its order between
 * Place and Paint. Failures travel as `runtime_error` and gain the file's path in Rasterise.
 */
#include "SpriteSource.h"

#include <fmt/format.h>
#include <librsvg/rsvg.h>
#include <pugixml.hpp>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <sstream>
#include <stdexcept>

namespace zorbel::content {
namespace {

constexpr int LARGEST_SIDE = 4080; // With its padding, the largest texture that every phone takes.
constexpr int FLAG_WIDTH = 112;
constexpr int FLAG_HEIGHT = 84;

using Svg = std::unique_ptr<RsvgHandle, decltype(&g_object_unref)>;

// The message is copied before the error that owns it is freed. `error` may be null, which gives
// the general message.
[[noreturn]] void Fail(GError* error) {
    const std::string message = error ? error->message : "cannot be drawn";
    g_clear_error(&error);
    throw std::runtime_error(message);
}

Svg Open(const std::string& text) {
    GError* error = nullptr;
    RsvgHandle* handle = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &error);
    if (!handle)
        Fail(error);
    return {handle, &g_object_unref};
}

/// Draws one element of the document, or all of it when `element` is null.
void Paint(const Svg& svg, const char* element, SpritePicture& picture) {
    // Cairo draws straight into this vector, so it must have its full size first and must not be
    // reallocated while the surface exists. The zeros are a fully transparent start.
    picture.pixels.assign(static_cast<std::size_t>(picture.width) * picture.height, 0);
    cairo_surface_t* surface =
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(picture.pixels.data()),
                                            CAIRO_FORMAT_ARGB32, picture.width, picture.height, picture.width * 4);
    cairo_t* cairo = cairo_create(surface);
    const RsvgRectangle viewport{0, 0, static_cast<double>(picture.width), static_cast<double>(picture.height)};
    GError* error = nullptr;
    const bool painted = rsvg_handle_render_layer(svg.get(), cairo, element, &viewport, &error);
    // Both are released before the result is checked, so they do not leak when Fail throws, and
    // the drawing is complete before the pixels are read below.
    cairo_destroy(cairo);
    cairo_surface_destroy(surface);
    if (!painted)
        Fail(error);
    // Cairo keeps blue in the lowest byte; textures want red there.
    for (std::uint32_t& pixel : picture.pixels)
        pixel = (pixel & 0xff00ff00) | (pixel >> 16 & 0xff) | (pixel & 0xff) << 16;
}

void Parse(pugi::xml_document& document, const std::string& text) {
    // By default pugixml drops text that is only whitespace; it is kept here so that spaces
    // between pieces of SVG text survive the later save.
    const auto result = document.load_buffer(text.data(), text.size(), pugi::parse_default | pugi::parse_ws_pcdata);
    if (!result) {
        const auto end = text.begin() + std::min<std::ptrdiff_t>(result.offset, std::ssize(text));
        throw std::runtime_error(
            fmt::format("line {}: {}", 1 + std::count(text.begin(), end, '\n'), result.description()));
    }
}

// Takes commas or spaces, so "0,0 64,32" reads as 0, 0, 64 and 32. A missing attribute reads as
// empty text and throws like a malformed one.
std::array<float, 4> FourNumbers(pugi::xml_node symbol, const char* attribute) {
    std::string text = symbol.attribute(attribute).value();
    std::ranges::replace(text, ',', ' ');
    std::istringstream stream(text);
    std::array<float, 4> numbers{};
    if (!(stream >> numbers[0] >> numbers[1] >> numbers[2] >> numbers[3]))
        throw std::runtime_error(
            fmt::format("sprite {}: {} needs four numbers", symbol.attribute("id").value(), attribute));
    return numbers;
}

SpritePicture Measure(pugi::xml_node symbol) {
    SpritePicture picture;
    picture.name = symbol.attribute("id").value();
    const auto [x, y, width, height] = FourNumbers(symbol, "viewBox");
    const float scale = symbol.attribute("data-scale").as_float(1);
    // Pixels are rounded up while the shape keeps the exact size: a width of 10.5 at scale 1 gives
    // 11 pixels, and Place stretches the symbol by 11 / 10.5 to fill them.
    const float pixelsWide = std::ceil(width * scale);
    const float pixelsHigh = std::ceil(height * scale);
    // Written as a negated whole so that a NaN fails too, and tested before the casts, which are
    // undefined for floats outside the range of int.
    if (!(scale > 0 && pixelsWide >= 1 && pixelsHigh >= 1 && pixelsWide <= LARGEST_SIDE && pixelsHigh <= LARGEST_SIDE))
        throw std::runtime_error(fmt::format("sprite {}: each side must come to between 1 and {} pixels; change its "
                                             "viewBox or data-scale",
                                             picture.name, LARGEST_SIDE));
    picture.width = static_cast<int>(pixelsWide);
    picture.height = static_cast<int>(pixelsHigh);
    picture.shape.width = width;
    picture.shape.height = height;
    // The pivot is the point 0,0 of the symbol's own coordinates, as a fraction of its size with y
    // counted up from the bottom. The viewBox "-32 -64 64 64" gives 32 / 64 = 0.5 and (-64 + 64) /
    // 64 = 0, the middle of the lower edge. A viewBox that starts at 0 0 keeps the shape's default
    // pivot.
    if (x != 0 || y != 0) {
        picture.shape.pivotX = -x / width;
        picture.shape.pivotY = (y + height) / height;
    }
    if (symbol.attribute("data-slice"))
        picture.shape.border = FourNumbers(symbol, "data-slice");
    return picture;
}

// Place writes this id and RasteriseFamily asks for it again when painting, so both must build it
// here.
std::string PlacementId(std::size_t index) {
    return fmt::format("sprite-placement-{}", index);
}

/// Puts a symbol at the document's origin at its size in pixels, so that one parse serves every sprite of a file.
void Place(pugi::xml_node root, const SpritePicture& picture, std::size_t index) {
    const SpriteShape& shape = picture.shape;
    pugi::xml_node use = root.append_child("use");
    use.append_attribute("id") = PlacementId(index).c_str();
    use.append_attribute("href") = ("#" + picture.name).c_str();
    use.append_attribute("width") = shape.width;
    use.append_attribute("height") = shape.height;
    // FitRootToViewport leaves one unit of the root equal to one pixel, so this factor brings the
    // symbol to its pixel size: 128 pixels for a width of 64 gives 2.
    use.append_attribute("transform") =
        fmt::format("scale({} {})", picture.width / shape.width, picture.height / shape.height).c_str();
}

void FitRootToViewport(pugi::xml_node root) {
    // Removed before they are added again, since appending would leave an attribute twice and make
    // the saved XML malformed.
    for (const char* name : {"viewBox", "width", "height", "xmlns:xlink"})
        root.remove_attribute(name);
    // At 100% the root takes the size of whatever viewport Paint passes, which differs from sprite
    // to sprite.
    root.append_attribute("width") = "100%";
    root.append_attribute("height") = "100%";
    root.append_attribute("xmlns:xlink") = "http://www.w3.org/1999/xlink";
}

/// SVG draws nothing for a misspelt reference and says nothing either.
void WarnOfLooseReferences(const pugi::xml_document& document, const std::string& file) {
    std::set<std::string> loose;
    for (const pugi::xpath_node& found : document.select_nodes("//@*")) {
        const std::string value = found.attribute().value();
        // The ending matches both `href` and `xlink:href`. For "url(#sky)" the bracket is at 8, so
        // three characters from position 5 give "sky".
        if (std::string_view(found.attribute().name()).ends_with("href") && value.starts_with('#'))
            loose.insert(value.substr(1));
        else if (value.starts_with("url(#"))
            loose.insert(value.substr(5, value.find(')') - 5));
    }
    // Ids are struck out only after all references are gathered, because a reference may stand
    // before what it names.
    for (const pugi::xpath_node& found : document.select_nodes("//@id"))
        loose.erase(found.attribute().value());
    for (const std::string& id : loose)
        fmt::print(stderr, "{}: warning: nothing has the id \"{}\"\n", file, id);
}

std::vector<SpritePicture> RasteriseFamily(const SpriteSource& source, const std::string& palette) {
    pugi::xml_document document;
    Parse(document, source.text);
    pugi::xml_node root = document.document_element();

    std::vector<SpritePicture> pictures;
    for (pugi::xml_node symbol : root.children("symbol")) {
        const std::string_view id = symbol.attribute("id").value();
        // A symbol without an id, or with one that begins with an underscore, gets no picture, but
        // stays in the document for others to refer to.
        if (!id.empty() && !id.starts_with('_'))
            pictures.push_back(Measure(symbol));
    }

    pugi::xml_document shared;
    // An empty palette is allowed and adds nothing; one that does not parse stops the build of
    // this file.
    if (!palette.empty() && !shared.load_string(palette.c_str()))
        throw std::runtime_error("palette.svg, which it includes, is not well-formed XML");
    for (pugi::xml_node definitions : shared.document_element().children("defs"))
        root.append_copy(definitions);
    FitRootToViewport(root);
    for (std::size_t i = 0; i < pictures.size(); ++i)
        Place(root, pictures[i], i);
    // Runs after the palette's definitions are in, or every reference to them would be reported as
    // loose.
    WarnOfLooseReferences(document, source.path.string());

    std::ostringstream text;
    // Raw output adds no indentation, which could otherwise show up as spaces in drawn text.
    document.save(text, "", pugi::format_raw);
    const Svg svg = Open(text.str());
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        try {
            Paint(svg, ("#" + PlacementId(i)).c_str(), pictures[i]);
        } catch (const std::runtime_error& error) {
            throw std::runtime_error(fmt::format("sprite {}: {}", pictures[i].name, error.what()));
        }
    }
    return pictures;
}

SpritePicture RasteriseFlag(const SpriteSource& source) {
    SpritePicture picture;
    picture.name = source.flagName;
    // Pixels and shape get the same size, so a flag has one unit to a pixel whatever size its
    // document states.
    picture.shape.width = picture.width = FLAG_WIDTH;
    picture.shape.height = picture.height = FLAG_HEIGHT;
    Paint(Open(source.text), nullptr, picture);
    return picture;
}

} // namespace

std::vector<SpritePicture> Rasterise(const SpriteSource& source, const std::string& palette) {
    try {
        // The flag's name alone decides the path taken; the palette is not used for flags.
        if (!source.flagName.empty())
            return {RasteriseFlag(source)};
        return RasteriseFamily(source, palette);
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(fmt::format("{}: {}", source.path.string(), error.what()));
    }
}

} // namespace zorbel::content
