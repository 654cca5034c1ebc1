#pragma once

#include "core/Table.h"

// The functions that the engine offers to expression text.

namespace cw {

class Engine;

/// Fills the table `OV`.
void addEngineFunctions(Engine& engine, Table& functions);
/// `math.pi` and `math.Random`.
Table makeMathLibrary(Engine& engine);
/// The module "engine/json": `json.encode` and `json.decode`.
Table makeJsonLibrary();

}  // namespace cw
