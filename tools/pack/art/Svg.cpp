/*
 * Draws SVG text with librsvg and measures it. renderFrames gives each frame a surface of its own
 * by rewriting the document so that only this frame shows, then rendering it; GLib errors leave as
 * Faults through check.
 */
#include "pack/art/Svg.h"

#include <librsvg/rsvg.h>

#include "core/Fault.h"
#include "pack/art/Xml.h"

namespace cw::pack {
namespace {

using SvgHandle = std::unique_ptr<RsvgHandle, void (*)(gpointer)>;

// Takes ownership of the error. The message is copied first because freeing the error frees it
// too.
void check(GError* error) {
    if (!error) return;
    const std::string message = error->message;
    g_error_free(error);
    throw Fault(message);
}

SvgHandle load(const std::string& svg) {
    GError* error = nullptr;
    RsvgHandle* handle = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error);
    check(error);
    // The handle is wrapped only after the check, since on an error there is none to release.
    return {handle, g_object_unref};
}

Surface render(const std::string& svg, Vec2 size, double scale) {
    // Rounds up so that no edge is cut off: 101 units at scale 0.5 need 51 pixels.
    Surface surface(static_cast<int>(std::ceil(size.x * scale)), static_cast<int>(std::ceil(size.y * scale)));
    cairo_scale(surface.pen(), scale, scale);
    // The viewport is in units because the context already applies the scale.
    const RsvgRectangle viewport{0, 0, size.x, size.y};
    GError* error = nullptr;
    rsvg_handle_render_document(load(svg).get(), surface.pen(), &viewport, &error);
    check(error);
    return surface;
}

// Only direct children of the root count as frames, in document order.
std::vector<pugi::xml_node> framesOf(const pugi::xml_document& document) {
    std::vector<pugi::xml_node> frames;
    for (const pugi::xml_node child : document.document_element()) {
        if (child.attribute("data-frame")) frames.push_back(child);
    }
    return frames;
}

// The other frames become definitions, since the one that shows may use their parts.
std::string showingFrame(const std::string& svg, std::size_t shown) {
    // The document is parsed anew for each frame, since moving the other frames changes it.
    // Elements without data-frame stay in place and so appear in every frame.
    const pugi::xml_document document = parseXml(svg);
    const std::vector<pugi::xml_node> frames = framesOf(document);
    pugi::xml_node hidden = document.document_element().append_child("defs");
    for (std::size_t i = 0; i < frames.size(); ++i) {
        if (i != shown) hidden.append_move(frames[i]);
    }
    return toText(document);
}

}  // namespace

std::vector<Surface> renderFrames(const std::string& svg, double scale) {
    // An image without marked frames is drawn once, as it stands.
    const std::size_t count = std::max<std::size_t>(1, framesOf(parseXml(svg)).size());
    const Vec2 size = sizeOf(svg);
    std::vector<Surface> frames;
    for (std::size_t i = 0; i < count; ++i) frames.push_back(render(showingFrame(svg, i), size, scale));
    return frames;
}

// A missing or unreadable attribute gives 0.
Vec2 sizeOf(const std::string& svg) {
    const pugi::xml_document document = parseXml(svg);
    const pugi::xml_node root = document.document_element();
    return {root.attribute("width").as_double(), root.attribute("height").as_double()};
}

Vec2 inkSize(const std::string& svg, const std::string& id) {
    RsvgRectangle ink{};
    GError* error = nullptr;
    // Librsvg expects the id with a leading #, and an id that the document lacks ends in a Fault.
    // The rectangle without outlines is not asked for.
    rsvg_handle_get_geometry_for_element(load(svg).get(), ("#" + id).c_str(), &ink, nullptr, &error);
    check(error);
    return {ink.width, ink.height};
}

}  // namespace cw::pack
