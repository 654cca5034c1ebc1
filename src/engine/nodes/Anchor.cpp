/*
 * Converts anchors to and from values by searching one table of names in both directions; whatever
 * has no name is a point.
 */
#include "engine/nodes/Anchor.h"

#include "core/Convert.h"

namespace cw {
namespace {

constexpr std::pair<std::string_view, Anchor> namedAnchors[] = {
    {"topLeft", anchors::topLeft},         {"top", anchors::top},
    {"topRight", anchors::topRight},       {"left", anchors::left},
    {"center", anchors::center},           {"right", anchors::right},
    {"bottomLeft", anchors::bottomLeft},   {"bottom", anchors::bottom},
    {"bottomRight", anchors::bottomRight},
};

}  // namespace

Anchor Anchor::fromValue(const Value& value) {
    if (!value.isString()) return at(makePoint(value));
    for (const auto& [name, anchor] : namedAnchors) {
        if (name == value.string()) return anchor;
    }
    throw Fault("Unknown anchor '" + value.string() + "'");
}

Value Anchor::toValue() const {
    // A point at (0, 0) equals `topLeft` and is therefore written by that name.
    for (const auto& [name, anchor] : namedAnchors) {
        if (anchor == *this) return name;
    }
    // Qualified, because the member `toValue` hides the free function.
    return cw::toValue(offset);
}

}  // namespace cw
