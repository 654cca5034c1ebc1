#pragma once

namespace cw {

class ClassRegistry;

/// Registers every class of the game that a description can name.
void registerGameClasses(ClassRegistry& classes);

}  // namespace cw
