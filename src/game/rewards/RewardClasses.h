#pragma once

namespace cw {

class ClassRegistry;

/// Registers the scenes in which what shifts earn is spent or shown.
void registerRewardClasses(ClassRegistry& classes);

}  // namespace cw
