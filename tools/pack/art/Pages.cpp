/*
 * Packs the strips of a section into as few textures as a greedy search finds. layOutPages groups
 * the images by sheet; placeTogether offers a group to each page so far through tryAdding, then to
 * an empty one. Places are written into the images themselves, x and y at each successful packing
 * and the page number at the end, so the pages only point at images that the caller owns.
 */
#include "pack/art/Pages.h"

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb_rect_pack.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "pack/art/PackedImage.h"

namespace cw::pack {
namespace {

/// A page is decoded in the middle of a frame; this much takes no longer than a player overlooks.
constexpr int maxPageTexels = 2048 * 4096;

using Images = std::vector<PackedImage*>;

// Aims a little wider than square: 100 strips of 100x100 cover 1,000,000 texels, which gives 1000
// * 1.1 = 1100. No strip may be wider than maxTextureSide, or the bounds of the clamp would be
// reversed.
int pageWidthFor(const Images& images) {
    double area = 0;
    int widest = 0;
    for (const PackedImage* image : images) {
        area += image->strip.width * image->strip.height;
        widest = std::max(widest, image->strip.width);
    }
    return std::clamp(static_cast<int>(std::sqrt(area) * 1.1), widest, maxTextureSide);
}

/// Adds the images to the page if they all fit, placing everything on it anew.
bool tryAdding(Page& page, const Images& added) {
    Page grown{.images = page.images};
    grown.images.insert(grown.images.end(), added.begin(), added.end());
    std::vector<stbrp_rect> places;
    for (const PackedImage* image : grown.images) places.push_back({.w = image->strip.width, .h = image->strip.height});

    const int width = pageWidthFor(grown.images);
    // A strip on its own may use the full height, even beyond maxPageTexels. A shared page 4096
    // wide ends at 2048.
    const int height = places.size() == 1 ? maxTextureSide : std::min(maxTextureSide, maxPageTexels / width);
    // With a node for each texel of the width, stb_rect_pack need not round widths up.
    std::vector<stbrp_node> skyline(width);
    stbrp_context context;
    stbrp_init_target(&context, width, height, skyline.data(), width);
    if (!stbrp_pack_rects(&context, places.data(), static_cast<int>(places.size()))) return false;

    // Nothing outside this function has changed until here, so a failed attempt leaves the page
    // and its images' places as they were.
    for (std::size_t i = 0; i < places.size(); ++i) {
        grown.images[i]->x = places[i].x;
        grown.images[i]->y = places[i].y;
        grown.width = std::max(grown.width, places[i].x + places[i].w);
        grown.height = std::max(grown.height, places[i].y + places[i].h);
    }
    page = std::move(grown);
    return true;
}

bool placeTogether(std::vector<Page>& pages, const Images& images) {
    if (std::ranges::any_of(pages, [&](Page& page) { return tryAdding(page, images); })) return true;
    Page fresh;
    if (!tryAdding(fresh, images)) return false;
    pages.push_back(std::move(fresh));
    return true;
}

}  // namespace

std::vector<Page> layOutPages(const Images& images) {
    std::map<std::string, Images> sheets;
    for (PackedImage* image : images) sheets[image->source->sheet].push_back(image);

    std::vector<Page> pages;
    for (const auto& [path, sheet] : sheets) {
        // A sheet that no single page can hold is spread image by image over whatever pages have
        // room. A lone strip within maxTextureSide fits an empty page, so the result needs no
        // check.
        if (placeTogether(pages, sheet)) continue;
        for (PackedImage* image : sheet) placeTogether(pages, {image});
    }
    for (int number = 0; number < std::ssize(pages); ++number) {
        for (PackedImage* image : pages[number].images) image->page = number;
    }
    return pages;
}

}  // namespace cw::pack
