#pragma once

namespace cw {

class Engine;

/// Feeds the engine with input and real time, and draws it, until it quits. The engine caps a long frame.
void runFrameLoop(Engine& engine);

}  // namespace cw
