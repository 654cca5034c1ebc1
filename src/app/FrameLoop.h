#pragma once

namespace cw {

class Engine;

/// Feeds the engine with input and real time, and draws it, until it quits.
void runFrameLoop(Engine& engine);

}  // namespace cw
