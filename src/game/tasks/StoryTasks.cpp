#include "game/tasks/StoryTasks.h"

#include "core/ClassInfo.h"
#include "engine/scenes/SceneManager.h"
#include "engine/services/Services.h"
#include "game/Game.h"
#include "game/Player.h"
#include "game/level/BaseLevel.h"
#include "game/level/RoomScene.h"
#include "game/tasks/FadeTasks.h"

namespace cw {
namespace {

/// Until this shift of the first episode, the way to the map is a plain fade.
constexpr int lastPlainShift = 4;

}  // namespace

void StoryBarsTask::describe(ClassInfo<StoryBarsTask>& info) {
    info.field("barsAnimated", &StoryBarsTask::barsAnimated);
}

void StoryBarsTask::init(const Table& desc) {
    LevelTask::init(desc);
    if (!desc.has("duration")) duration = fieldOf<double>(engine().globals, "storyBarsDuration");
}

void StartStoryTask::describe(ClassInfo<StartStoryTask>& info) {
    info.field("showBars", &StartStoryTask::showBars);
}

bool StartStoryTask::start() {
    level().startStory(barsAnimated, showBars);
    return wait.value_or(true);
}

bool EndStoryTask::start() {
    level().endStory(barsAnimated);
    return wait.value_or(true);
}

void GoToMapTask::describe(ClassInfo<GoToMapTask>& info) {
    // The day-end stories set it; the day's flow knows already where it came from.
    info.ignores({"fromEndFlow"});
}

bool GoToMapTask::start() {
    const Player& player = game().player();
    const bool isUnderWay = player.unlockedEpisode > 1 || player.unlockedShift > lastPlainShift;
    SceneManager& scenes = engine().scenes();
    Table map = scenes.createScene("map");
    engine().services().remoteConfig.fetch();
    FadeScreenTask::holdOpaqueCovers(scene());
    scenes.setTransition(isUnderWay ? "toMapTransition" : "defaultTransition");
    scenes.gotoScene(std::move(map));
    return true;
}

}  // namespace cw
