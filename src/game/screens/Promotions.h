#pragma once

namespace cw {

class Scene;

/// Opens the first of script/scenes/Promotions that its switch asks for, that the player has come far enough for and
/// that was not shown before. Returns whether there was one.
bool openDuePromotion(Scene& scene);

}  // namespace cw
