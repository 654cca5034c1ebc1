#pragma once

namespace cw {

class ClassRegistry;
class Engine;

/// The menus, the map, the day, the scenes in which what shifts earn is spent or shown, and their dialogs.
/// `LevelScene` must be registered first.
void registerScreenClasses(ClassRegistry& classes);
/// The layouts that their descriptions name.
void addScreenLayouts(Engine& engine);

}  // namespace cw
