#pragma once

#include <string>

#include "core/Geometry.h"

namespace cw {

enum class Key { None, Escape, Enter, Backspace, Space };

/// Mouse and touch both arrive as one pointer.
struct InputEvent {
    enum class Type { PointerDown, PointerMove, PointerUp, KeyDown, Text, Resized, FocusLost, Quit };

    Type type = Type::PointerMove;
    /// In window pixels.
    Vec2 position;
    Key key = Key::None;
    /// Typed characters, as UTF-8.
    std::string text;
};

}  // namespace cw
