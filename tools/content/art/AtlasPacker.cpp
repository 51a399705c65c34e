#include "AtlasPacker.h"

#include "Compression.h"
#include "content/common/ContentStep.h"

#include <fmt/format.h>
#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>

namespace zorbel::content {
namespace {

constexpr int PAGE_SIDE = 2048;
// Sprites sit on a grid of this many pixels with as many of their edge pixels repeated around them, so that neither
// filtering nor the two smaller mip levels mix neighbours.
constexpr int PADDING = 4;
// A background shares no page, so that it is in memory only while it is shown.
constexpr int OWN_PAGE_AREA = 900 * 900;
// The rows that the game reads of a page at a time, each strip packed in a frame of its own.
constexpr int PAGE_ROWS_A_FRAME = 64;

/// Rectangles in cells of `PADDING` pixels; `id` is the picture's index.
using Page = std::vector<stbrp_rect>;

stbrp_rect CellsFor(const SpritePicture& picture, int index) {
    const auto cells = [](int pixels) { return (pixels + PADDING - 1) / PADDING + 2; };
    stbrp_rect rect{};
    rect.id = index;
    rect.w = cells(picture.width);
    rect.h = cells(picture.height);
    return rect;
}

/// Packs `rects` anew on an empty page, and answers whether all of them fit.
bool PackAll(Page& rects) {
    constexpr int CELLS = PAGE_SIDE / PADDING;
    stbrp_context context;
    std::vector<stbrp_node> nodes(CELLS);
    stbrp_init_target(&context, CELLS, CELLS, nodes.data(), CELLS);
    stbrp_pack_rects(&context, rects.data(), static_cast<int>(rects.size()));
    return std::ranges::all_of(rects, &stbrp_rect::was_packed);
}

/// Takes out of `waiting` as many as fit on one page.
Page FillPage(Page& waiting) {
    PackAll(waiting);
    Page page;
    std::ranges::copy_if(waiting, std::back_inserter(page), &stbrp_rect::was_packed);
    std::erase_if(waiting, [](const stbrp_rect& rect) { return rect.was_packed; });
    return page;
}

/// What is drawn together, and so shares a page where it can: the sprites of one file whose names begin with the same
/// word, such as the parts of one character or the icons of one kind. A screen then loads the pages of what it shows,
/// and not a page for each of its pictures.
std::string GroupOf(const SpritePicture& picture) {
    return picture.file + "/" + picture.name.substr(0, picture.name.find('_'));
}

int Area(const Page& rects) {
    int area = 0;
    for (const stbrp_rect& rect : rects)
        area += rect.w * rect.h;
    return area;
}

std::vector<Page> Arrange(const std::vector<SpritePicture>& pictures) {
    std::vector<Page> pages;
    std::map<std::string, Page> groups;
    for (int i = 0; i < std::ssize(pictures); ++i) {
        const stbrp_rect rect = CellsFor(pictures[i], i);
        if (pictures[i].width * pictures[i].height >= OWN_PAGE_AREA || std::max(rect.w, rect.h) * PADDING > PAGE_SIDE)
            pages.push_back({rect});
        else
            groups[GroupOf(pictures[i])].push_back(rect);
    }
    // The largest groups first, each on the first shared page where it fits whole.
    std::vector<Page> largestFirst;
    for (auto& [name, group] : groups)
        largestFirst.push_back(std::move(group));
    std::ranges::stable_sort(largestFirst, std::greater{}, Area);
    const std::size_t firstShared = pages.size();
    for (Page& group : largestFirst) {
        bool placed = false;
        for (std::size_t i = firstShared; i < pages.size() && !placed; ++i) {
            Page trial = pages[i];
            trial.insert(trial.end(), group.begin(), group.end());
            if ((placed = PackAll(trial)))
                pages[i] = std::move(trial);
        }
        // A group too large for one page fills pages of its own.
        while (!placed && !group.empty()) {
            pages.push_back(FillPage(group));
            placed = group.empty();
        }
    }
    return pages;
}

void Blit(const SpritePicture& picture, const stbrp_rect& rect, std::uint32_t* page, int pageWidth) {
    for (int y = 0; y < rect.h * PADDING; ++y) {
        const std::uint32_t* from = &picture.pixels[std::clamp(y - PADDING, 0, picture.height - 1) * picture.width];
        std::uint32_t* to = page + (rect.y * PADDING + y) * pageWidth + rect.x * PADDING;
        std::fill_n(to, PADDING, from[0]);
        std::copy_n(from, picture.width, to + PADDING);
        std::fill(to + PADDING + picture.width, to + rect.w * PADDING, from[picture.width - 1]);
    }
}

std::string WritePage(const Page& page, const std::vector<SpritePicture>& pictures, const std::filesystem::path& path) {
    int width = 0, height = 0;
    for (const stbrp_rect& rect : page) {
        width = std::max(width, (rect.x + rect.w) * PADDING);
        height = std::max(height, (rect.y + rect.h) * PADDING);
    }
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height);
    std::string lines = fmt::format("page\t{}\t{}\t{}\n", path.filename().string(), width, height);
    for (const stbrp_rect& rect : page) {
        const SpritePicture& picture = pictures[rect.id];
        const SpriteShape& shape = picture.shape;
        Blit(picture, rect, pixels.data(), width);
        lines += fmt::format("sprite\t{}\t{}\t{}\t{}\t{}\t{}\t{}\t{}\t{}\t{}\t{}\n", picture.name, picture.file,
                             (rect.x + 1) * PADDING, (rect.y + 1) * PADDING, picture.width, picture.height, shape.width,
                             shape.height, shape.pivotX, shape.pivotY, fmt::join(shape.border, "\t"));
    }
    // The game reads a page a strip of rows at a time, and passes over the frames of strips that it does not draw.
    WriteFile(path, CompressInFrames({reinterpret_cast<const char*>(pixels.data()), pixels.size() * 4},
                                     static_cast<std::size_t>(width) * 4 * PAGE_ROWS_A_FRAME));
    return lines;
}

} // namespace

std::string WriteAtlas(const std::string& atlas, const std::vector<SpritePicture>& pictures,
                       const std::filesystem::path& folder) {
    std::string lines;
    int number = 0;
    for (const Page& page : Arrange(pictures))
        lines += WritePage(page, pictures, folder / fmt::format("{}.{}.page", atlas, number++));
    return lines;
}

} // namespace zorbel::content
