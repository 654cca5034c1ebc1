#pragma once

#include <pugixml.hpp>
#include <string>
#include <vector>

namespace cw::pack {

/// Throws a `Fault` that names the line of malformed text.
pugi::xml_document parseXml(const std::string& text);
std::string toText(const pugi::xml_document& document);

/// The element and all elements below it, parents first.
std::vector<pugi::xml_node> elementsOf(pugi::xml_node root);
void setAttribute(pugi::xml_node element, const char* name, const std::string& value);

}  // namespace cw::pack
