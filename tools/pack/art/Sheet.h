#pragma once

#include <string>
#include <vector>

namespace cw::pack {

class Build;

/// One image of a sheet, cut loose from it.
struct SheetImage {
    std::string resourceId() const { return id + ":" + section; }
    /// Names the image in messages.
    std::string subject() const { return sheet + ": " + id; }

    std::string sheet;
    std::string section;
    std::string id;
    /// The manifest's `file`.
    std::string file;
    bool allowPvr = true;
    /// The packs list it in their manifest of extras, which keeps their main manifest to its fixed set of images.
    bool isExtra = false;
    /// The language packs that list the image; none for an image of the compiled manifest.
    std::vector<std::string> languages;
    /// A whole SVG document, with the styles and definitions that the image uses.
    std::string svg;
};

/// The images of a sheet, each variant as one of its own. Its folder is their section.
std::vector<SheetImage> readSheet(const Build& build, const std::string& path);
/// The images of all sheets below art/.
std::vector<SheetImage> readAllSheets(const Build& build);

}  // namespace cw::pack
