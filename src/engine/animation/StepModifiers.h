#pragma once

#include <memory>
#include <vector>

#include "engine/animation/Modifier.h"
#include "engine/animation/Step.h"

namespace cw {

/// The animation tree that plays the steps on a node, one after another.
std::unique_ptr<Modifier> modifierForSteps(GameNode& node, std::vector<Step> steps);

}  // namespace cw
