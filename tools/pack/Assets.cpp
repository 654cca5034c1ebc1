#include "pack/Assets.h"

#include <filesystem>

#include "core/Fault.h"
#include "pack/Build.h"
#include "pack/art/PackArt.h"
#include "pack/movies/PackMovies.h"
#include "pack/sound/PackSound.h"

// Read by the leak checker: fontconfig never frees its configuration.
extern "C" const char* __lsan_default_suppressions() {  // NOLINT(bugprone-reserved-identifier)
    return "leak:libfontconfig";
}

namespace cw::pack {
namespace {

struct FontSource {
    const char* name;
    const char* file;
    const char* package;
    /// Debian's copyright file names some licences without their text, which lives in common-licenses; a copy of the
    /// game installed elsewhere must carry it.
    const char* licenceText = nullptr;
};

constexpr FontSource fonts[] = {
    {"main", "comfortaa/Comfortaa-Bold.ttf", "fonts-comfortaa"},
    {"cyrillic", "manrope/Manrope-Bold.ttf", "fonts-manrope"},
    {"japanese", "motoya-l-maruberi/MTLmr3m.ttf", "fonts-motoya-l-maruberi", "Apache-2.0"},
    {"korean", "nanum/NanumSquareRoundB.ttf", "fonts-nanum"},
};

// Packing deletes what it does not know, so it keeps out of a folder that it has not made.
void claimOutput(Build& build) {
    const std::string marker = ".packed";
    const std::filesystem::path output = build.folders.output;
    const bool isOurs = exists(output / marker) || build.sources(absolute(output)).empty();
    require(isOurs, output.string() + " holds files that were not packed");
    build.write(marker, "");
}

void mirrorData(Build& build) {
    const std::string folder = "data/";
    for (const std::string& path : build.sources(folder)) build.write(path.substr(folder.size()), build.read(path));
}

void copyFonts(Build& build) {
    for (const auto& [name, file, package, licenceText] : fonts) {
        const std::string target = std::string("fonts/") + name;
        build.write(target + ".ttf", build.read(std::string("/usr/share/fonts/truetype/") + file));
        std::string licence = build.read(std::string("/usr/share/doc/") + package + "/copyright");
        if (licenceText) licence += "\n" + build.read(std::string("/usr/share/common-licenses/") + licenceText);
        build.write(target + ".licence.txt", licence);
    }
}

}  // namespace

void packAssets(Build& build) {
    claimOutput(build);
    mirrorData(build);
    copyFonts(build);
    packSound(build);
    std::vector<SheetImage> images = readAllSheets(build);
    packMovies(build, images);
    std::erase_if(images, [](const SheetImage& image) { return image.section == movieSection; });
    packArt(build, images);
    build.removeStaleFiles();
}

}  // namespace cw::pack
