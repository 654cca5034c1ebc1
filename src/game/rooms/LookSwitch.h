#pragma once

#include <string>
#include <string_view>

namespace cw {

class BaseLevel;

// A look switch shows a room's icons in another version, whose image ids end in a suffix such as "_past".

/// Appends the suffix to the `workIcon` of every treatment that has one.
void appendToWorkIcons(BaseLevel& level, std::string_view suffix);
/// Undoes any number of `appendToWorkIcons`.
void removeFromWorkIcons(BaseLevel& level, std::string_view suffix);
/// An id that ends in the suffix loses every occurrence of it; any other stays as it is.
std::string withoutLookSuffix(std::string icon, std::string_view suffix);

/// Lets cutscenes and expression text call the switch as `level:name()`.
void offerLookSwitch(BaseLevel& level, std::string_view name, void (*lookSwitch)(BaseLevel&));

}  // namespace cw
