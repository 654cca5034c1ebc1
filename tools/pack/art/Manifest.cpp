/*
 * Turns packed images into the table text of a resource manifest. Each image becomes one record
 * with a list of its frames, and the three public functions share one builder, differing only in
 * the fixed records they add. Strips must be rendered, and paged images laid out, before this
 * runs, because sizes and positions are copied from them as they stand.
 */
#include "pack/art/Manifest.h"

#include <fmt/format.h>

#include <algorithm>

#include "pack/art/PackedImage.h"

namespace cw::pack {
namespace {

// These records are inserted as they are, so each needs its own tab, trailing comma and line end.
constexpr const char* packRecords =
    "\t[\"fonts/main.font\"] = {class = \"Font\", id = \"main\", mixedLoc = true, outline = 6, sections = \"fonts\", "
    "sizes = \"40, 100\"},\n"
    "\t[\"script/EditorText\"] = {class = \"Tessel\", exeOrder = 1},\n"
    "\t[\"script/text\"] = {class = \"Tessel\", exeOrder = 2},\n";

std::string frameEntry(const PackedImage& image, const Strip::Frame& frame) {
    const StoredPart& part = frame.part;
    // An offset of zero is left out of the entry.
    const auto offset = [](const char* name, int units) { return units ? fmt::format("{} = {}, ", name, units) : ""; };
    // h and w are converted by texelsFor, while sh and sw stay in units. The frame's place is
    // relative to its strip: a strip at x = 100 with a frame at 30 gives x = 130.
    return fmt::format("\t\t\t{{h = {}, {}{}sh = {}, sw = {}, w = {}, x = {}, y = {}}},\n", texelsFor(part.height),
                       offset("rx", part.x), offset("ry", part.y), part.height, part.width, texelsFor(part.width),
                       image.x + frame.x, image.y + frame.y);
}

// One frame that does not cover the whole image from 0, 0 is enough.
bool isTrimmed(const Strip& strip) {
    const StoredPart whole{0, 0, strip.imageWidth, strip.imageHeight};
    return std::ranges::any_of(strip.frames, [&](const Strip::Frame& frame) { return frame.part != whole; });
}

std::string imageRecord(const PackedImage& image) {
    const SheetImage& source = *image.source;
    const Strip& strip = image.strip;
    // Frames that were cut down no longer tell the full size, so the record states it; images tied
    // to languages state it too.
    const bool statesSize = isTrimmed(strip) || !source.languages.empty();
    std::string frames;
    for (const Strip::Frame& frame : strip.frames) frames += frameEntry(image, frame);

    std::string record = "\t{\n";
    // Fields are appended in the order of the calls below, which is alphabetical by name.
    const auto field = [&](const char* name, const auto& value) {
        record += fmt::format("\t\t{} = {},\n", name, value);
    };
    const auto textField = [&](const char* name, const std::string& text) { field(name, '"' + text + '"'); };
    if (!source.allowPvr) field("allowPvr", false);
    textField("class", "Image");
    field("f", "{\n" + frames + "\t\t}");
    textField("file", source.file);
    if (strip.frames.size() > 1) field("frames", strip.frames.size());
    if (statesSize) field("h", strip.imageHeight);
    textField("id", source.id);
    if (image.mixedLoc) field("mixedLoc", true);
    // Page 0 goes unstated, as does a frame count of 1.
    if (image.page > 0) field("page", image.page);
    textField("sections", source.section);
    if (statesSize) field("w", strip.imageWidth);
    return record + "\t},\n";
}

std::string manifest(const std::vector<PackedImage>& images, std::string_view keyedRecords) {
    std::vector<const PackedImage*> byFile;
    for (const PackedImage& image : images) byFile.push_back(&image);
    // Sorting pointers by file makes the text independent of the order of the input, without
    // copying the images.
    std::ranges::sort(byFile, {}, [](const PackedImage* image) { return image->source->file; });
    std::string records;
    for (const PackedImage* image : byFile) records += imageRecord(*image);
    return fmt::format("resourceList = {{\n{}{}\tbuiltForHeight = {},\n\tbuiltForWidth = 0,\n}}\n", records,
                       keyedRecords, builtForHeight);
}

}  // namespace

std::string compiledManifest(const std::vector<PackedImage>& images) {
    return manifest(images, "");
}

std::string localizedManifest(const std::vector<PackedImage>& images) {
    return manifest(images, packRecords);
}

std::string extraLocalizedManifest(const std::vector<PackedImage>& images) {
    return manifest(images, "");
}

}  // namespace cw::pack
