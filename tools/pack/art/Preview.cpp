/*
 * Renders the chosen images of some sheets and arranges them on one picture for looking at.
 * drawPreview gathers the images, settles the scale, renders every frame in parallel into cells,
 * lets layOut give the cells their places, and only then draws, since the size of the surface
 * follows from the layout.
 */
#include "pack/art/Preview.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>

#include "core/Fault.h"
#include "pack/Jobs.h"
#include "pack/art/Lettering.h"
#include "pack/art/Sheet.h"
#include "pack/art/Svg.h"

namespace cw::pack {
namespace {

constexpr int usualWidth = 1600;
constexpr double comfortableArea = usualWidth * 1100.0;
constexpr int gap = 10;
constexpr int fontSize = 12;
constexpr int labelHeight = fontSize + 5;
constexpr int letterWidth = 7;

// One frame with its caption. The place is that of the picture's top left corner; the caption
// stands above it.
struct Cell {
    std::string label;
    Surface picture;
    int x = 0;
    int y = 0;
};

std::vector<SheetImage> chosenImages(const Build& build, const PreviewOptions& options) {
    std::vector<SheetImage> images;
    for (const std::string& path : options.sheets) {
        try {
            // The path is made absolute against the working directory. That also gives a bare file
            // name a parent folder, from which cutOut takes the section.
            std::ranges::move(readSheet(build, std::filesystem::absolute(path)), std::back_inserter(images));
        } catch (const Fault& failure) {
            throw Fault(path + ": " + failure.what());
        }
    }
    // An empty filter is found in every id and so keeps all images.
    std::erase_if(images, [&](const SheetImage& image) { return image.id.find(options.only) == std::string::npos; });
    require(!images.empty(), "There are no images to show");
    return images;
}

// Never enlarges. Images with a total area of 7,040,000 square units get sqrt(1,760,000 /
// 7,040,000) = 0.5. The area counts one frame per image and no captions.
double fittingScale(const std::vector<SheetImage>& images) {
    double area = 0, widest = 0;
    for (const SheetImage& image : images) {
        const Vec2 size = sizeOf(image.svg);
        area += size.x * size.y;
        widest = std::max(widest, size.x);
    }
    // The widest picture must fit a row with a gap on both sides; the one pixel more allows for
    // sizes being rounded up to whole pixels.
    return std::min({1.0, std::sqrt(comfortableArea / area), (usualWidth - 2 * gap - 1) / widest});
}

std::vector<Cell> renderCells(const std::vector<SheetImage>& images, const Lettering& lettering, double scale) {
    std::vector<std::vector<Surface>> frames(images.size());
    Jobs jobs;
    for (std::size_t i = 0; i < images.size(); ++i) {
        // The index is copied because the loop moves on, while the rest is shared by reference and
        // outlives the run. Each job writes only its own element of a vector that is already at
        // full size, so the jobs need no lock.
        jobs.add(images[i].subject(),
                 [&, i] { frames[i] = renderFrames(fitLettering(lettering.fill(images[i].svg)), scale); });
    }
    jobs.run();

    std::vector<Cell> cells;
    for (std::size_t i = 0; i < images.size(); ++i) {
        const Vec2 size = sizeOf(images[i].svg);
        // The size in the title is in units, whatever the scale. Later frames are labelled only
        // [1], [2] and so on.
        const std::string title = fmt::format("{} {}x{}", images[i].id, size.x, size.y);
        for (std::size_t frame = 0; frame < frames[i].size(); ++frame) {
            cells.push_back({frame == 0 ? title : fmt::format("[{}]", frame), std::move(frames[i][frame])});
        }
    }
    return cells;
}

/// Places the cells in rows and makes a surface that holds them.
Surface layOut(std::vector<Cell>& cells) {
    int x = gap, y = gap, right = 0, bottom = 0;
    for (Cell& cell : cells) {
        // The caption's width is estimated from its length: 20 characters take 140 pixels, so a
        // picture 100 wide gets a cell of 150 with the gap.
        const int width = std::max(cell.picture.width(), static_cast<int>(cell.label.size()) * letterWidth) + gap;
        // The first cell of a row stays there even if it is too wide, which avoids an empty row.
        // `bottom` already includes the gap below the tallest picture.
        if (x > gap && x + width > usualWidth) {
            x = gap;
            y = bottom;
        }
        cell.x = x;
        cell.y = y + labelHeight;
        x += width;
        right = std::max(right, x);
        bottom = std::max(bottom, cell.y + cell.picture.height() + gap);
    }
    return {right, bottom};
}

void drawCell(cairo_t* pen, const Cell& cell) {
    cairo_set_source_rgb(pen, 1, 1, 1);
    // Cairo places text by its baseline, here 5 pixels above the picture, which leaves room for
    // descenders.
    cairo_move_to(pen, cell.x, cell.y - (labelHeight - fontSize));
    cairo_show_text(pen, cell.label.c_str());
    // The box is lighter than the sheet's background, so the image's full extent shows even where
    // its pixels are clear.
    cairo_set_source_rgb(pen, 0.62, 0.68, 0.72);
    cairo_rectangle(pen, cell.x, cell.y, cell.picture.width(), cell.picture.height());
    cairo_fill(pen);
    cairo_set_source_surface(pen, cell.picture.get(), cell.x, cell.y);
    cairo_paint(pen);
}

}  // namespace

Bitmap drawPreview(const Build& build, const PreviewOptions& options) {
    const std::vector<SheetImage> images = chosenImages(build, options);
    const double scale = options.scale > 0 ? options.scale : fittingScale(images);
    std::vector<Cell> cells = renderCells(images, Lettering(build, options.language), scale);

    const Surface sheet = layOut(cells);
    cairo_t* pen = sheet.pen();
    cairo_set_source_rgb(pen, 0.42, 0.48, 0.54);
    cairo_paint(pen);
    cairo_select_font_face(pen, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(pen, fontSize);
    for (const Cell& cell : cells) drawCell(pen, cell);
    return sheet.toBitmap();
}

}  // namespace cw::pack
