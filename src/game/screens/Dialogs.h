#pragma once

#include "core/Fault.h"
#include "engine/scenes/Scene.h"

namespace cw {

/// Opens an entry of the global table `dialogs` whose class is `T`.
template <class T>
T& openDialogAs(Scene& scene, std::string_view dialogName) {
    auto* dialog = dynamic_cast<T*>(&scene.openNamedDialog(dialogName));
    require(dialog, "The dialog '" + std::string(dialogName) + "' is of another class");
    return *dialog;
}

}  // namespace cw
