#pragma once

namespace cw {

class ClassRegistry;

/// Registers the buttons, the cooker, the status objects and the guinea pig. `Object` must be registered already.
void registerSupplyClasses(ClassRegistry& classes);

}  // namespace cw
