/*
 * Renders the images to strips, then writes them out with their manifests. Images without a
 * language are gathered by section onto shared pages, while those with languages are lettered and
 * written as a file of their own for each language. Rendering comes first, since both writers use
 * the finished strips. Strips and pages go through the build's cache, under keys that begin with
 * the hash of the art code.
 */
#include "pack/art/PackArt.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

#include "core/Fault.h"
#include "core/Languages.h"
#include "pack/Build.h"
#include "pack/Jobs.h"
#include "pack/art/Lettering.h"
#include "pack/art/Manifest.h"
#include "pack/art/PackedImage.h"
#include "pack/art/Pages.h"
#include "platform/ImageFile.h"

namespace cw::pack {
namespace {

/// The images that one manifest lists. `language` is empty for the compiled manifest.
std::vector<PackedImage> selectImages(const std::vector<SheetImage>& images, std::string_view language) {
    // The selection points into the caller's images, so that vector must outlive it and stay
    // unchanged.
    std::vector<PackedImage> selected;
    std::map<std::string, const SheetImage*> byId;
    for (const SheetImage& image : images) {
        const bool isListed =
            language.empty() ? image.languages.empty() : std::ranges::count(image.languages, language);
        if (!isListed) continue;
        // When the id is taken, emplace keeps the earlier image, so the message can name the sheet
        // that had it first.
        const auto [first, isNew] = byId.emplace(image.resourceId(), &image);
        require(isNew, image.subject() + ": " + first->second->sheet + " has this image already");
        selected.push_back({.source = &image});
    }
    return selected;
}

std::string drawPage(const Page& page) {
    Bitmap texels(page.width, page.height);
    // The strips are kept as PNG bytes, so each is decoded before it is pasted at its place on the
    // page.
    for (const PackedImage* image : page.images) paste(decodePng(image->strip.png), texels, image->x, image->y);
    return encodePng(texels);
}

class ArtPacker {
public:
    ArtPacker(Build& target, const std::vector<SheetImage>& images)
        : build(target), code(build.codeHash("art")), compiled(selectImages(images, "")) {
        for (const std::string_view language : languageCodes)
            localized.emplace(language, selectImages(images, language));
    }

    // Jobs hold references into compiled and localized, which do not grow after the constructor.
    // An image without a language is a job of its own, but a language is a single job, so its
    // texts are read once.
    void renderStrips() {
        Jobs jobs;
        for (PackedImage& image : compiled) {
            jobs.add(image.source->subject(), [this, &image] { render(image, image.source->svg); });
        }
        for (auto& [language, images] : localized) {
            jobs.add(language, [this, &language, &images] { renderLettered(images, Lettering(build, language)); });
        }
        jobs.run();
    }

    void writeCompiled() {
        // Pointers rather than copies, so that the layout and the manifest work on the same
        // images.
        std::map<std::string, std::vector<PackedImage*>> sections;
        for (PackedImage& image : compiled) sections[image.source->section].push_back(&image);
        Jobs jobs;
        for (const auto& [section, images] : sections) {
            jobs.add("art/" + section, [this, &section, &images] { writePages(section, layOutPages(images)); });
        }
        jobs.run();
        // The manifest states each image's page and position, so it has to wait until the layout
        // jobs are done.
        build.write("script/CompiledResources.tbl", compiledManifest(compiled));
    }

    void writeLocalized() {
        for (auto& [language, images] : localized) {
            std::vector<PackedImage> listed, extras;
            for (PackedImage& image : images) {
                // Set before the image is copied into a list below, or the manifest would miss it.
                // It marks an image that also exists without a language.
                image.mixedLoc = isCompiled(*image.source);
                build.write(language + "/" + image.source->file, image.strip.png);
                (image.source->isExtra ? extras : listed).push_back(image);
            }
            build.write(language + "/script/LocalizedCompiledResources.tbl", localizedManifest(listed));
            build.write(language + "/script/LocalizedExtraResources.tbl", extraLocalizedManifest(extras));
        }
    }

private:
    void render(PackedImage& image, const std::string& svg) {
        // The key is taken from the SVG after lettering, so a changed word renders anew, while two
        // languages with identical results share one cache entry.
        image.key = code.with(svg);
        image.strip = Strip::fromBytes(build.cached(image.key, [&] { return Strip::render(svg).toBytes(); }));
    }

    void renderLettered(std::vector<PackedImage>& images, const Lettering& lettering) {
        for (PackedImage& image : images) {
            try {
                // The job carries only the language's name, so the image's is added here; a
                // failure then reads as language, image and cause.
                render(image, lettering.fill(image.source->svg));
            } catch (const Fault& failure) {
                throw Fault(image.source->subject() + ": " + failure.what());
            }
        }
    }

    void writePages(const std::string& section, const std::vector<Page>& pages) {
        for (std::size_t number = 0; number < pages.size(); ++number) {
            Hash key = code;
            // The page's key is built from its images' keys in page order, so an unchanged page
            // comes from the cache without decoding its strips.
            for (const PackedImage* image : pages[number].images) key = key.with(image->key);
            const std::string png = build.cached(key, [&] { return drawPage(pages[number]); });
            build.write(fmt::format("textures/{}/{}.png", section, number), png);
        }
    }

    // Both id and section must match, since the same id may occur in another section.
    bool isCompiled(const SheetImage& wanted) const {
        return std::ranges::any_of(compiled, [&](const PackedImage& image) {
            return image.source->id == wanted.id && image.source->section == wanted.section;
        });
    }

    // Members are initialised in this order, and code is computed through build, so build has to
    // stay first.
    Build& build;
    const Hash code;
    std::vector<PackedImage> compiled;
    std::map<std::string, std::vector<PackedImage>> localized;
};

}  // namespace

void packArt(Build& build, const std::vector<SheetImage>& images) {
    ArtPacker packer(build, images);
    packer.renderStrips();
    packer.writeCompiled();
    packer.writeLocalized();
}

}  // namespace cw::pack
