// Enciphers the list of our other games that the game advertises, and draws their pictures, which ship with the game so
// that the advert shows offline. The plain list never reaches the built content.
#include "content/common/ContentStep.h"
#include "platform/core/Cipher.h"

#include "PromoCipherKeys.h"

#include <librsvg/rsvg.h>

#include <cmath>
#include <memory>
#include <stdexcept>

using namespace zorbel;
using namespace zorbel::content;
namespace fs = std::filesystem;

namespace {

constexpr const char* LIST = "promo/wheel.json";
constexpr const char* ENCIPHERED = "resources/wheel.txt";
constexpr const char* PICTURES = "promo/pictures";

// Decodes a hexadecimal setting and insists on its length in bytes. Two digits make a byte, so a
// 16-byte setting asks for 32; the message gives the name of the setting but not its value.
Cipher::Bytes Setting(const char* hex, std::size_t length, const char* name) {
    const auto bytes = Cipher::FromHex(hex);
    if (!bytes || bytes->size() != length)
        throw std::runtime_error(std::string("the build setting ") + name + " needs " + std::to_string(length * 2) +
                                 " hexadecimal digits");
    return *bytes;
}

void Encipher(const Folders& folders) {
    const fs::path source = folders.source / LIST, output = folders.output / ENCIPHERED;
    // IsStale also compares with the age of this program, so rebuilding it with other settings
    // enciphers the list again.
    if (!IsStale(output, {source}))
        return;
    const auto cipher =
        Cipher::EncryptAes256Cbc(ReadFile(source), Setting(PromoCipherKeys::KEY, Cipher::KEY_BYTES, "ZORBEL_PROMO_KEY"),
                                 Setting(PromoCipherKeys::IV, Cipher::IV_BYTES, "ZORBEL_PROMO_IV"));
    if (!cipher)
        throw std::runtime_error("content/promo/wheel.json could not be enciphered");
    WriteFile(output, Cipher::EncodeBase64(*cipher));
}

// Cairo hands over the PNG in pieces, in order; closure is the string that DrawPng collects them
// in.
cairo_status_t AppendPng(void* closure, const unsigned char* data, unsigned int length) {
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

/// The whole drawing at the size its width and height give.
std::string DrawPng(const fs::path& svg) {
    const std::string text = ReadFile(svg);
    GError* error = nullptr;
    // The SVG is read from memory without a base location, so it cannot pull in files beside it by
    // relative path.
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &error), &g_object_unref);
    double width = 0, height = 0;
    // Without a usable width and height the size call returns false and sets no error, hence the
    // message of its own.
    if (!handle || !rsvg_handle_get_intrinsic_size_in_pixels(handle.get(), &width, &height)) {
        // Copied first, as g_clear_error frees the text.
        const std::string message = error ? error->message : "it needs a width and a height";
        g_clear_error(&error);
        throw std::runtime_error(svg.string() + ": " + message);
    }
    // The surface needs whole pixels while the viewport keeps the exact size: a width of 99.6
    // gives 100 pixels.
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(std::lround(width)),
                                                          static_cast<int>(std::lround(height)));
    cairo_t* cairo = cairo_create(surface);
    const RsvgRectangle viewport{0, 0, width, height};
    const bool painted = rsvg_handle_render_document(handle.get(), cairo, &viewport, &error);
    std::string png;
    cairo_surface_write_to_png_stream(surface, AppendPng, &png);
    // Freed before the check, so that the throw below leaks neither; the PNG is already in its
    // string by then.
    cairo_destroy(cairo);
    cairo_surface_destroy(surface);
    if (!painted) {
        const std::string message = error ? error->message : "cannot be drawn";
        g_clear_error(&error);
        throw std::runtime_error(svg.string() + ": " + message);
    }
    return png;
}

void DrawPictures(const Folders& folders) {
    const fs::path root = folders.source / PICTURES;
    const std::vector<fs::path> pictures = ListFiles(root, ".svg");
    // Each job writes its own file with a handle and a surface of its own. promo/pictures/a/b.svg
    // becomes resources/promo/a/b.png.
    ForEachInParallel(pictures.size(), [&](std::size_t index) {
        const fs::path& svg = pictures[index];
        const fs::path output =
            (folders.output / "resources/promo" / svg.lexically_relative(root)).replace_extension(".png");
        if (IsStale(output, {svg}))
            WriteFile(output, DrawPng(svg));
    });
}

} // namespace

int main(int argc, char** argv) {
    return RunStep(argc, argv, [](const Folders& folders) {
        // Comes first, so an error here stops the step before any picture is drawn.
        Encipher(folders);
        DrawPictures(folders);
    });
}
