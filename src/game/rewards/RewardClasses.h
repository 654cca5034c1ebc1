#pragma once

namespace cw {

class ClassRegistry;

/// Registers the trophy that the trophy room and its notices show.
void registerRewardClasses(ClassRegistry& classes);

}  // namespace cw
