#include "playtest/ContactSheet.h"

#include <algorithm>
#include <cmath>

namespace cw::playtest {
namespace {

constexpr std::size_t mostThumbnails = 36;
constexpr int widestThumbnail = 440;
constexpr int gap = 6;
constexpr Pixel background{40, 34, 46, 255};

Pixel averageOfSquare(const Bitmap& picture, int left, int top, int side) {
    int red = 0, green = 0, blue = 0;
    for (int y = top; y < top + side; ++y) {
        for (int x = left; x < left + side; ++x) {
            const Pixel& pixel = picture.at(x, y);
            red += pixel.r;
            green += pixel.g;
            blue += pixel.b;
        }
    }
    const auto mean = [side](int sum) { return static_cast<std::uint8_t>(sum / (side * side)); };
    return {mean(red), mean(green), mean(blue), 255};
}

Bitmap thumbnailOf(const Bitmap& frame) {
    const int divisor = (frame.width + widestThumbnail - 1) / widestThumbnail;
    Bitmap small(frame.width / divisor, frame.height / divisor);
    for (int y = 0; y < small.height; ++y) {
        for (int x = 0; x < small.width; ++x)
            small.at(x, y) = averageOfSquare(frame, x * divisor, y * divisor, divisor);
    }
    return small;
}

}  // namespace

void ContactSheet::add(const Bitmap& frame) {
    if (framesSeen++ % stride != 0) return;
    thumbnails.push_back(thumbnailOf(frame));
    if (thumbnails.size() <= mostThumbnails) return;

    for (std::size_t i = 1; 2 * i < thumbnails.size(); ++i) thumbnails[i] = std::move(thumbnails[2 * i]);
    thumbnails.resize((thumbnails.size() + 1) / 2);
    stride *= 2;
}

Bitmap ContactSheet::compose() const {
    const int count = static_cast<int>(thumbnails.size());
    const int columns = static_cast<int>(std::ceil(std::sqrt(count)));
    const int rows = (count + columns - 1) / columns;
    const int cellWidth = std::ranges::max_element(thumbnails, {}, &Bitmap::width)->width + gap;
    const int cellHeight = std::ranges::max_element(thumbnails, {}, &Bitmap::height)->height + gap;

    Bitmap sheet(columns * cellWidth + gap, rows * cellHeight + gap, background);
    for (int i = 0; i < count; ++i) {
        const Bitmap& thumbnail = thumbnails[i];
        const int left = gap + i % columns * cellWidth;
        const int top = gap + i / columns * cellHeight;
        for (int y = 0; y < thumbnail.height; ++y) {
            std::copy_n(&thumbnail.at(0, y), thumbnail.width, &sheet.at(left, top + y));
        }
    }
    return sheet;
}

}  // namespace cw::playtest
