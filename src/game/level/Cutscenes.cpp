/*
 * Builds the ids of a level's cutscenes from its episode and its day or challenge, and looks up
 * the record of an id. A lookup tries the records already known first, and runs an animation
 * script only when that fails.
 */
#include "game/level/Cutscenes.h"

#include <fmt/core.h>

#include "engine/Engine.h"
#include "engine/Modules.h"
#include "engine/tasks/TaskSystem.h"
#include "game/level/LevelId.h"

namespace cw {
namespace {

std::string prefixOf(const LevelId& level) {
    if (level.isChallenge()) return fmt::format("ep{}_ch{}", level.episode, level.challenge);
    return fmt::format("ep{}_{}", level.episode, level.day);
}

}  // namespace

TablePtr findCutscene(Engine& engine, const std::string& id, const std::string& file) {
    if (id.empty()) return nullptr;
    if (TablePtr known = findAnimationDesc(engine.globals, id)) return known;
    // "ep1_ch2_start" is cut at its first underscore, which gives "ep1_anim"; an id without an
    // underscore is used whole.
    const std::string module = file.empty() ? id.substr(0, id.find('_')) + "_anim" : file;
    engine.modules().dofile("script/animations/" + module, !file.empty());
    return findAnimationDesc(engine.globals, id);
}

std::string startCutsceneOf(const LevelId& level) {
    return prefixOf(level) + "_start";
}

std::string setUpCutsceneOf(const LevelId& level) {
    return prefixOf(level) + "_initScene";
}

std::string endCutsceneOf(const LevelId& level) {
    return prefixOf(level) + "_end";
}

}  // namespace cw
