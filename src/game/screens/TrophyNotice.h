#pragma once

namespace cw {

class GameNode;
class Scene;

/// Awards the trophies that have been earned, one after another, each with a notice that slides in over the scene
/// from its top edge, and stops below `below`, such as a sign that it would cover, when there is one. Those that the
/// scene does not live to announce wait for the next call.
void announceNewTrophies(Scene& scene, GameNode* below = nullptr);

}  // namespace cw
