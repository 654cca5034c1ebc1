/*
 * Resolves image ids to `Image` objects and shares one `TexturePage` among the images of a file. A
 * lookup goes from `findImage` through `findRecord` to `imageOf`, which builds an image on the
 * first request and caches it under its full id. Building needs only the page's size; the pixels
 * load when the page is asked for them. `reloadLanguage` swaps the localized manifests and
 * rebuilds cached images where they lie, so a pointer to a localized record must not be kept
 * across it.
 */
#include "engine/resources/Resources.h"

#include <algorithm>
#include <set>

#include "engine/Engine.h"
#include "engine/Modules.h"
#include "engine/resources/TexturePage.h"
#include "platform/Window.h"

namespace cw {
namespace {

constexpr std::string_view missingImage = "image_missing:dev";
constexpr std::string_view errorImage = "image_error:dev";
/// Each pack's lettered images of our own, kept apart so that the main manifest lists the same images in every pack.
constexpr std::string_view extraModule = "script/LocalizedExtraResources";

}  // namespace

Resources::Resources(Engine& owner, std::string_view compiledFile, std::string localizedCompiledFile)
    : engine(owner), localizedModule(std::move(localizedCompiledFile)), compiled(readManifest(compiledFile)) {
    reloadLanguage();
}

Resources::~Resources() = default;

const Image& Resources::image(std::string_view id) {
    const Image& found = findImage(id);
    // Whoever asks for an image is about to draw it, mostly in a scene that is being built.
    if (engine.window().drawsTextures()) {
        for (const ImageFrame& frame : found.frames) frame.source->prefetch();
    }
    return found;
}

// The cache is keyed by full ids, so one without a section takes the longer way: "hero", found by
// `findRecord` in "game", gets the image cached as "hero:game". An unknown id is not cached.
const Image& Resources::findImage(std::string_view id) {
    if (const auto known = images.find(id); known != images.end()) return known->second;
    if (const ImageRecord* record = findRecord(id)) return imageOf(*record);
    engine.log.fault("Missing image '" + std::string(id) + "'");
    return imageOf(builtInRecord(missingImage));
}

bool Resources::hasImage(std::string_view id) {
    return findRecord(id) != nullptr;
}

std::vector<std::string> Resources::imageIds() {
    // Collecting the ids parses every section of all three manifests. The set sorts them and drops
    // those listed twice.
    std::set<std::string> ids;
    for (Manifest* manifest : {&compiled, &localized, &extras}) {
        for (const std::string& section : manifest->sectionNames()) {
            for (const auto& [id, record] : manifest->section(section)) ids.insert(record.resourceId());
        }
    }
    return {ids.begin(), ids.end()};
}

Bitmap Resources::pixels(const Image& image, int frame) {
    const ImageFrame& stored = image.frame(frame);
    auto* page = dynamic_cast<TexturePage*>(stored.source);
    require(page, "Image '" + image.id + "' has no stored texels");
    return page->pixels(stored.uv);
}

void Resources::preload(std::string_view section) {
    // Every image is asked for before any is drawn, so that the section's pages decode side by side.
    std::vector<TextureSource*> sources;
    for (Manifest* manifest : {&compiled, &localized, &extras}) {
        // Frame 0 is enough, since `makeImage` gives all frames of an image the same page.
        for (const auto& [id, record] : manifest->section(section))
            sources.push_back(image(record.resourceId()).frame(0).source);
    }
    // `texture` waits for the decoding and marks the page as used, so the next `releaseUnused`
    // keeps it.
    for (TextureSource* source : sources) source->texture();
}

void Resources::releaseUnused() {
    for (const auto& [file, page] : pages) page->releaseIfUnused();
}

int Resources::loadedTextureCount() const {
    return static_cast<int>(std::ranges::count_if(pages, [](const auto& entry) { return entry.second->isLoaded(); }));
}

void Resources::reloadLanguage() {
    localized = readManifest(localizedModule);
    extras = engine.modules().exists(extraModule) ? readManifest(extraModule) : Manifest();
    // Must be set before the images are made again, since `pageOf` builds localized paths from it.
    language = engine.modules().language();
    for (auto& [id, image] : images) {
        // Assigning in place keeps references to the image valid. An image that no manifest lists
        // any more stays as it was.
        if (const ImageRecord* record = findRecord(id)) image = makeImageOrError(*record);
    }
}

Manifest Resources::readManifest(std::string_view module) const {
    return {engine.modules().textOf(module), std::string(module)};
}

// All three manifests are tried for one section before the next, so a compiled image in "default"
// wins over a localized one in "game". The last colon splits the id: "a:b:c" is "a:b" in section
// "c".
const ImageRecord* Resources::findRecord(std::string_view id) {
    const auto findIn = [&](std::string_view name, std::string_view section) {
        const ImageRecord* record = localized.find(name, section);
        if (!record) record = extras.find(name, section);
        return record ? record : compiled.find(name, section);
    };
    const std::size_t colon = id.rfind(':');
    if (colon != id.npos) return findIn(id.substr(0, colon), id.substr(colon + 1));
    const ImageRecord* record = findIn(id, "default");
    return record ? record : findIn(id, "game");
}

const ImageRecord& Resources::builtInRecord(std::string_view id) {
    const ImageRecord* record = findRecord(id);
    require(record, "The compiled manifest lacks '" + std::string(id) + "'");
    return *record;
}

const Image& Resources::imageOf(const ImageRecord& record) {
    const std::string id = record.resourceId();
    if (const auto known = images.find(id); known != images.end()) return known->second;
    return images.emplace(id, makeImageOrError(record)).first->second;
}

Image Resources::makeImage(const ImageRecord& record) {
    TexturePage& page = pageOf(record);
    const Vec2 side = page.size();
    Image image{.id = record.resourceId(), .size = record.size};
    for (const auto& [texels, area] : record.frames) {
        const Rect uv{texels.x / side.x, texels.y / side.y, texels.width / side.x, texels.height / side.y};
        image.frames.push_back({.source = &page, .area = area, .uv = uv, .texels = texels.size()});
    }
    return image;
}

Image Resources::makeImageOrError(const ImageRecord& record) {
    Image image;
    // The error image is made outside the guard, so a `Fault` from it reaches the caller. The
    // cache key is still the wanted id, so `reloadLanguage` tries the real image again.
    if (!engine.log.guard([&] { image = makeImage(record); })) image = makeImage(builtInRecord(errorImage));
    return image;
}

TexturePage& Resources::pageOf(const ImageRecord& record) {
    // Addresses are compared, so the record must be the manifest's own and not a copy.
    const bool isLocalized =
        localized.find(record.id, record.section) == &record || extras.find(record.id, record.section) == &record;
    // A compiled record in section "game" with page 2 gives "textures/game/2.png".
    const std::string file = isLocalized ? language + "/" + record.file
                                         : "textures/" + record.section + "/" + std::to_string(record.page) + ".png";
    // When the page's constructor throws, nothing is stored, and the file is tried again at the
    // next request.
    if (!pages.contains(file))
        pages.emplace(file, std::make_unique<TexturePage>(engine, engine.options.dataDir + "/" + file));
    return *pages.at(file);
}

}  // namespace cw
