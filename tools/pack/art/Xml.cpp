/*
 * Parses text into a pugixml document, lists its elements, sets their attributes and turns a
 * document back into compact text; a failed parse ends in a `Fault`, not in a half-read document.
 */
#include "pack/art/Xml.h"

#include <algorithm>
#include <sstream>

#include "core/Fault.h"

namespace cw::pack {
namespace {

void collect(pugi::xml_node node, std::vector<pugi::xml_node>& elements) {
    if (node.type() == pugi::node_element) elements.push_back(node);
    for (const pugi::xml_node child : node) collect(child, elements);
}

}  // namespace

pugi::xml_document parseXml(const std::string& text) {
    pugi::xml_document document;
    const pugi::xml_parse_result result = document.load_string(text.c_str());
    if (result) return document;
    const auto line = 1 + std::ranges::count(text.substr(0, result.offset), '\n');
    throw Fault("line " + std::to_string(line) + ": " + result.description());
}

std::string toText(const pugi::xml_document& document) {
    std::ostringstream text;
    document.save(text, "", pugi::format_raw | pugi::format_no_declaration);
    return text.str();
}

std::vector<pugi::xml_node> elementsOf(pugi::xml_node root) {
    std::vector<pugi::xml_node> elements;
    collect(root, elements);
    return elements;
}

void setAttribute(pugi::xml_node element, const char* name, const std::string& value) {
    // Appending alone would leave two attributes of one name. The new one goes last in the
    // element.
    element.remove_attribute(name);
    element.append_attribute(name) = value.c_str();
}

}  // namespace cw::pack
