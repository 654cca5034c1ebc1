/*
 * Turns sheets, which are SVG files holding many images, into standalone SVG documents with the
 * data that the manifests need. readSheet collects the definitions and styles of the shared sheet
 * and of the sheet itself in a Library, then has cutOut copy each element marked data-image, once
 * for each variant, and equip the copy with what it refers to. readAllSheets does this for all
 * sheets in parallel and joins the results in the order of their paths.
 */
#include "pack/art/Sheet.h"

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <map>
#include <set>
#include <sstream>

#include "core/Fault.h"
#include "core/Languages.h"
#include "pack/Build.h"
#include "pack/Jobs.h"
#include "pack/art/Xml.h"

namespace cw::pack {
namespace {

constexpr const char* sharedSheet = "art/shared.svg";

// Splits at any white space; a missing or blank attribute gives an empty list.
std::vector<std::string> wordsOf(const char* text) {
    std::istringstream words(text);
    return {std::istream_iterator<std::string>(words), {}};
}

// Fills the first {} only: "button-{}" with "red" becomes "button-red". Without a variant the slot
// just disappears.
std::string withVariant(std::string pattern, const std::string& variant) {
    const std::size_t slot = pattern.find("{}");
    return slot == std::string::npos ? pattern : pattern.replace(slot, 2, variant);
}

// Finds the ids in values such as "fill:url(#a);mask:url(#b)", which gives a and b. Only this
// unquoted form is recognised.
std::vector<std::string> urlTargets(std::string_view text) {
    constexpr std::string_view opening = "url(#";
    std::vector<std::string> ids;
    for (std::size_t at = text.find(opening); at != text.npos; at = text.find(opening)) {
        text.remove_prefix(at + opening.size());
        ids.emplace_back(text.substr(0, text.find(')')));
    }
    return ids;
}

std::vector<std::string> referencesIn(pugi::xml_node root) {
    std::vector<std::string> ids;
    for (const pugi::xml_node element : elementsOf(root)) {
        for (const pugi::xml_attribute attribute : element.attributes()) {
            const std::string_view value = attribute.value();
            // Matches both href and xlink:href. A link that does not start with # points outside
            // the document and is no reference to a definition.
            const bool isLink = std::string_view(attribute.name()).ends_with("href") && value.starts_with('#');
            if (isLink) ids.emplace_back(value.substr(1));
            std::ranges::move(urlTargets(value), std::back_inserter(ids));
        }
    }
    return ids;
}

/// What the images of a sheet can draw on. An image takes only the definitions that it uses, so that editing one
/// of them leaves the cached results of the other images good.
class Library {
public:
    /// A later sheet's definitions replace those of the same id.
    void add(pugi::xml_node sheet) {
        for (const pugi::xml_node child : sheet) {
            const bool isImage = child.attribute("data-image");
            for (const pugi::xml_node element : elementsOf(child)) {
                if (!isImage && element.name() == std::string_view("style")) styles += element.text().get();
                const std::string id = element.attribute("id").value();
                // Images can borrow parts from one another, but an id inside an image only fills a
                // gap: it replaces no earlier definition, while one outside the images replaces
                // whatever was there.
                if (!id.empty() && !(isImage && definitions.contains(id))) definitions[id] = element;
            }
        }
    }

    // Makes the image independent of its sheet by copying in the definitions it needs, directly or
    // through other definitions. If the image uses #a and #a links to #b, copying #a puts #b on
    // the list, and both end up in the image's defs.
    void equip(pugi::xml_node image) const {
        std::set<std::string> present;
        for (const pugi::xml_node element : elementsOf(image)) present.insert(element.attribute("id").value());
        std::vector<std::string> wanted = referencesIn(image);
        // All the styles go into every image, so an id that they mention without a definition is
        // passed over. A missing id that the image's own elements refer to is an error.
        for (const std::string& id : urlTargets(styles)) {
            if (definitions.contains(id)) wanted.push_back(id);
        }
        // Coming first, the sheets' styles yield to the image's own style elements where rules are
        // equally specific.
        image.prepend_child("style").text() = styles.c_str();
        pugi::xml_node defs = image.append_child("defs");
        while (!wanted.empty()) {
            const std::string id = std::move(wanted.back());
            wanted.pop_back();
            // Ids that the image has itself or has already been given are skipped, which also ends
            // the loop when definitions refer to each other in a circle.
            if (!present.insert(id).second) continue;
            require(definitions.contains(id), "nothing has the id #" + id);
            std::ranges::move(referencesIn(defs.append_copy(definitions.at(id))), std::back_inserter(wanted));
        }
    }

private:
    // In the order in which the sheets were added, so that a sheet's rules come after the shared
    // ones and win ties.
    std::string styles;
    // These are handles into the sheets' documents, which must outlive the library.
    std::map<std::string, pugi::xml_node> definitions;
};

// An explicit list wins, even a blank one, which keeps a lettered image out of the language packs.
// Otherwise an image with data-text somewhere inside, or marked data-localized, goes into the
// packs of all languages.
std::vector<std::string> languagesOf(pugi::xml_node image) {
    if (const pugi::xml_attribute listed = image.attribute("data-languages")) return wordsOf(listed.value());
    const bool isLettered = image.find_node([](pugi::xml_node node) { return node.attribute("data-text"); });
    if (!isLettered && !image.attribute("data-localized")) return {};
    return {languageCodes.begin(), languageCodes.end()};
}

SheetImage cutOut(pugi::xml_node element, const std::string& variant, const Library& library, const std::string& path) {
    pugi::xml_document document;
    pugi::xml_node root = document.append_copy(element);
    for (const char* side : {"width", "height"}) {
        const double units = root.attribute(side).as_double();
        // A missing or unreadable size reads as 0 and fails here, as does 64.5.
        require(units >= 1 && units == static_cast<int>(units), std::string(side) + " must be a whole number of units");
    }
    // The copy has lost the namespace declarations of the sheet's root and needs its own to be a
    // valid document.
    setAttribute(root, "xmlns", "http://www.w3.org/2000/svg");
    setAttribute(root, "xmlns:xlink", "http://www.w3.org/1999/xlink");
    // Lets the styles tell variants apart: "red" on an element of class "icon" gives "v-red icon".
    if (!variant.empty()) setAttribute(root, "class", "v-" + variant + " " + root.attribute("class").value());
    // This has to precede languagesOf and toText below: lettering may come in with a copied
    // definition, and the text must contain all of them.
    library.equip(root);

    SheetImage image{.sheet = path,
                     .section = std::filesystem::path(path).parent_path().filename(),
                     .id = withVariant(root.attribute("data-image").value(), variant),
                     .file = withVariant(root.attribute("data-file").value(), variant),
                     .allowPvr = root.attribute("data-pvr").as_bool(true),
                     .isExtra = std::string_view(root.attribute("data-manifest").value()) == "extra",
                     .languages = languagesOf(root),
                     .svg = toText(document)};
    // resourceId puts a colon between id and section, so the id must not contain one. The brace
    // catches a slot that was left unfilled.
    require(!image.id.empty() && image.id.find_first_of(":\"\\{") == std::string::npos, "this cannot be an id");
    // The image "ok" of art/menu/buttons.svg gets images/menu/ok.png.
    if (image.file.empty()) image.file = "images/" + image.section + "/" + image.id + ".png";
    return image;
}

pugi::xml_document readSharedSheet(const Build& build) {
    try {
        // Without a shared sheet the empty document has no root element, and the library takes
        // nothing from it.
        return build.hasSource(sharedSheet) ? parseXml(build.read(sharedSheet)) : pugi::xml_document();
    } catch (const Fault& failure) {
        throw Fault(std::string(sharedSheet) + ": " + failure.what());
    }
}

}  // namespace

std::vector<SheetImage> readSheet(const Build& build, const std::string& path) {
    const pugi::xml_document shared = readSharedSheet(build);
    const pugi::xml_document sheet = parseXml(build.read(path));
    Library library;
    // The shared sheet goes first so that the sheet's own definitions can replace its.
    library.add(shared.document_element());
    library.add(sheet.document_element());

    std::vector<SheetImage> images;
    for (const pugi::xml_node element : elementsOf(sheet)) {
        const pugi::xml_attribute name = element.attribute("data-image");
        if (!name) continue;
        std::vector<std::string> variants = wordsOf(element.attribute("data-variants").value());
        // One empty variant makes the loop below run once for an image without variants.
        if (variants.empty()) variants.emplace_back();
        try {
            for (const std::string& variant : variants) images.push_back(cutOut(element, variant, library, path));
        } catch (const Fault& failure) {
            throw Fault(std::string(name.value()) + ": " + failure.what());
        }
    }
    return images;
}

std::vector<SheetImage> readAllSheets(const Build& build) {
    std::map<std::string, std::vector<SheetImage>> sheets;
    Jobs jobs;
    for (const std::string& path : build.sources("art", ".svg")) {
        // The map entry is created here, not in the job, so jobs never change the map. References
        // to entries of a std::map stay valid while others are added.
        if (path != sharedSheet)
            jobs.add(path, [&build, path, &sheet = sheets[path]] { sheet = readSheet(build, path); });
    }
    jobs.run();

    std::vector<SheetImage> images;
    for (auto& [path, sheet] : sheets) std::ranges::move(sheet, std::back_inserter(images));
    return images;
}

}  // namespace cw::pack
