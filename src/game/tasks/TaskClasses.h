#pragma once

namespace cw {

class ClassRegistry;

/// Registers the task library. "WalkToTask" must be there already.
void registerTaskClasses(ClassRegistry& classes);

}  // namespace cw
