/*
 * Declares the one call that enters the engine's classes in a registry.
 */
#pragma once

namespace cw {

class ClassRegistry;

void registerEngineClasses(ClassRegistry& classes);

}  // namespace cw
