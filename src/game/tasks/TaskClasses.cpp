/*
 * Binds each task class in the list to its name and to the class it derives from in the registry.
 * Parents come before their children, because a child builds on an entry that must exist by then.
 * WorkTask and the tasks of RoomTasks.h and StationTasks.h are not in this list.
 */
#include "game/tasks/TaskClasses.h"

#include "core/ClassRegistry.h"
#include "game/tasks/CharacterTasks.h"
#include "game/tasks/ControlTasks.h"
#include "game/tasks/FadeTasks.h"
#include "game/tasks/HintTasks.h"
#include "game/tasks/HoldTask.h"
#include "game/tasks/LookTasks.h"
#include "game/tasks/MessageTasks.h"
#include "game/tasks/MotionTasks.h"
#include "game/tasks/ParticleTasks.h"
#include "game/tasks/PlayAnimationTask.h"
#include "game/tasks/PlayMovieTask.h"
#include "game/tasks/SoundTasks.h"
#include "game/tasks/StoryTasks.h"

namespace cw {

void registerTaskClasses(ClassRegistry& classes) {
    // The second type is the registered parent, which can differ from the direct C++ base.
    // PlaySoundTask derives from InstantTask and GoToMapTask from LevelTask, yet both are entered
    // under Task, and neither intermediate class has an entry here.
    classes.deriveTesselClass<TriggerTask, Task>("TriggerTask");
    classes.deriveTesselClass<CopyTask, Task>("CopyTask");
    classes.deriveTesselClass<SetTask, Task>("SetTask");
    classes.deriveTesselClass<RemoveTask, Task>("RemoveTask");
    classes.deriveTesselClass<PreloadIntoVideoMemoryTask, Task>("PreloadIntoVideoMemoryTask");
    classes.deriveTesselClass<HaltTask, Task>("HaltTask");
    classes.deriveTesselClass<HoldTask, Task>("HoldTask");

    // Must stay above the two story tasks, which name it as their parent. It describes
    // `barsAnimated` for both; StartStoryTask adds `showBars`, while EndStoryTask adds no field.
    classes.deriveTesselClass<StoryBarsTask, Task>("StoryBarsTask");
    classes.deriveTesselClass<StartStoryTask, StoryBarsTask>("StartStoryTask");
    classes.deriveTesselClass<EndStoryTask, StoryBarsTask>("EndStoryTask");
    classes.deriveTesselClass<GoToMapTask, Task>("GoToMapTask");
    classes.deriveTesselClass<PlayMovieTask, Task>("PlayMovieTask");
    // Parent of the credits and the speakers below, so it goes in before them.
    classes.deriveTesselClass<FadeScreenTask, Task>("FadeScreenTask");
    classes.deriveTesselClass<CreditsTask, FadeScreenTask>("CreditsTask");
    classes.deriveTesselClass<ShowSpeakersTask, FadeScreenTask>("ShowSpeakersTask");

    classes.deriveTesselClass<PlaySoundTask, Task>("PlaySoundTask");
    classes.deriveTesselClass<LoopSoundTask, Task>("LoopSoundTask");
    classes.deriveTesselClass<StopLoopSoundTask, Task>("StopLoopSoundTask");
    classes.deriveTesselClass<PlayMusicTask, Task>("PlayMusicTask");
    // Unlike the four sound and music tasks above, this one and StopAllMusicTask can last, but the
    // registry makes no difference between them: all six are entered under Task.
    classes.deriveTesselClass<FadeMusicTask, Task>("FadeMusicTask");
    classes.deriveTesselClass<StopAllMusicTask, Task>("StopAllMusicTask");

    // Entered for the three tasks that follow with it as their parent. PositionWaveTask is not one
    // of them and goes directly under Task.
    classes.deriveTesselClass<EasedTask, Task>("EasedTask");
    classes.deriveTesselClass<PositionTask, EasedTask>("PositionTask");
    classes.deriveTesselClass<InterpolateTask, EasedTask>("InterpolateTask");
    classes.deriveTesselClass<ScreenShakeTask, EasedTask>("ScreenShakeTask");
    classes.deriveTesselClass<PositionWaveTask, Task>("PositionWaveTask");

    classes.deriveTesselClass<PlayAnimationTask, Task>("PlayAnimationTask");
    classes.deriveTesselClass<PlayDefaultAnimationTask, Task>("PlayDefaultAnimationTask");
    classes.deriveTesselClass<EmotionTask, Task>("EmotionTask");
    classes.deriveTesselClass<VisibleTask, Task>("VisibleTask");
    classes.deriveTesselClass<BaseTask, Task>("BaseTask");
    classes.deriveTesselClass<SetAppearanceTask, Task>("SetAppearanceTask");
    classes.deriveTesselClass<RemoveAppearanceTask, Task>("RemoveAppearanceTask");
    classes.deriveTesselClass<AllowIdleAnimationsTask, Task>("AllowIdleAnimationsTask");

    classes.deriveTesselClass<SitTask, Task>("SitTask");
    classes.deriveTesselClass<StandUpTask, Task>("StandUpTask");
    classes.deriveTesselClass<ResetAnimationWalkSpeedTask, Task>("ResetAnimationWalkSpeedTask");
    // These two need "WalkToTask", which is not entered in this function, so the caller has to
    // register it before calling.
    classes.deriveTesselClass<WalkToStationaryPositionTask, WalkToTask>("WalkToStationaryPositionTask");
    classes.deriveTesselClass<UpgradesWalkToTask, WalkToTask>("UpgradesWalkToTask");
    classes.deriveTesselClass<AddToInventoryTask, Task>("AddToInventoryTask");

    classes.deriveTesselClass<MessageTask, Task>("MessageTask");
    classes.deriveTesselClass<RemoveMessageTask, Task>("RemoveMessageTask");
    classes.deriveTesselClass<OverheadTask, Task>("OverheadTask");
    classes.deriveTesselClass<RemoveOverheadTask, Task>("RemoveOverheadTask");

    classes.deriveTesselClass<ParticleTask, Task>("ParticleTask");
    classes.deriveTesselClass<RemoveParticleTask, Task>("RemoveParticleTask");
    classes.deriveTesselClass<HintArrowTask, Task>("HintArrowTask");
    classes.deriveTesselClass<RemoveHintArrowTask, Task>("RemoveHintArrowTask");
}

}  // namespace cw
