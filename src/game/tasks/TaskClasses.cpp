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
    classes.deriveTesselClass<TriggerTask>("TriggerTask", "Task");
    classes.deriveTesselClass<CopyTask>("CopyTask", "Task");
    classes.deriveTesselClass<SetTask>("SetTask", "Task");
    classes.deriveTesselClass<RemoveTask>("RemoveTask", "Task");
    classes.deriveTesselClass<PreloadIntoVideoMemoryTask>("PreloadIntoVideoMemoryTask", "Task");
    classes.deriveTesselClass<HaltTask>("HaltTask", "Task");
    classes.deriveTesselClass<HoldTask>("HoldTask", "Task");

    classes.deriveTesselClass<StoryBarsTask>("StoryBarsTask", "Task");
    classes.deriveTesselClass<StartStoryTask>("StartStoryTask", "StoryBarsTask");
    classes.deriveTesselClass<EndStoryTask>("EndStoryTask", "StoryBarsTask");
    classes.deriveTesselClass<GoToMapTask>("GoToMapTask", "Task");
    classes.deriveTesselClass<PlayMovieTask>("PlayMovieTask", "Task");
    classes.deriveTesselClass<FadeScreenTask>("FadeScreenTask", "Task");
    classes.deriveTesselClass<CreditsTask>("CreditsTask", "FadeScreenTask");
    classes.deriveTesselClass<ShowSpeakersTask>("ShowSpeakersTask", "FadeScreenTask");

    classes.deriveTesselClass<PlaySoundTask>("PlaySoundTask", "Task");
    classes.deriveTesselClass<LoopSoundTask>("LoopSoundTask", "Task");
    classes.deriveTesselClass<StopLoopSoundTask>("StopLoopSoundTask", "Task");
    classes.deriveTesselClass<PlayMusicTask>("PlayMusicTask", "Task");
    classes.deriveTesselClass<FadeMusicTask>("FadeMusicTask", "Task");
    classes.deriveTesselClass<StopAllMusicTask>("StopAllMusicTask", "Task");

    classes.deriveTesselClass<EasedTask>("EasedTask", "Task");
    classes.deriveTesselClass<PositionTask>("PositionTask", "EasedTask");
    classes.deriveTesselClass<InterpolateTask>("InterpolateTask", "EasedTask");
    classes.deriveTesselClass<ScreenShakeTask>("ScreenShakeTask", "EasedTask");
    classes.deriveTesselClass<PositionWaveTask>("PositionWaveTask", "Task");

    classes.deriveTesselClass<PlayAnimationTask>("PlayAnimationTask", "Task");
    classes.deriveTesselClass<PlayDefaultAnimationTask>("PlayDefaultAnimationTask", "Task");
    classes.deriveTesselClass<EmotionTask>("EmotionTask", "Task");
    classes.deriveTesselClass<VisibleTask>("VisibleTask", "Task");
    classes.deriveTesselClass<BaseTask>("BaseTask", "Task");
    classes.deriveTesselClass<SetAppearanceTask>("SetAppearanceTask", "Task");
    classes.deriveTesselClass<RemoveAppearanceTask>("RemoveAppearanceTask", "Task");
    classes.deriveTesselClass<AllowIdleAnimationsTask>("AllowIdleAnimationsTask", "Task");

    classes.deriveTesselClass<SitTask>("SitTask", "Task");
    classes.deriveTesselClass<StandUpTask>("StandUpTask", "Task");
    classes.deriveTesselClass<ResetAnimationWalkSpeedTask>("ResetAnimationWalkSpeedTask", "Task");
    classes.deriveTesselClass<WalkToStationaryPositionTask>("WalkToStationaryPositionTask", "WalkToTask");
    classes.deriveTesselClass<UpgradesWalkToTask>("UpgradesWalkToTask", "WalkToTask");
    classes.deriveTesselClass<AddToInventoryTask>("AddToInventoryTask", "Task");

    classes.deriveTesselClass<MessageTask>("MessageTask", "Task");
    classes.deriveTesselClass<RemoveMessageTask>("RemoveMessageTask", "Task");
    classes.deriveTesselClass<OverheadTask>("OverheadTask", "Task");
    classes.deriveTesselClass<RemoveOverheadTask>("RemoveOverheadTask", "Task");

    classes.deriveTesselClass<ParticleTask>("ParticleTask", "Task");
    classes.deriveTesselClass<RemoveParticleTask>("RemoveParticleTask", "Task");
    classes.deriveTesselClass<HintArrowTask>("HintArrowTask", "Task");
    classes.deriveTesselClass<RemoveHintArrowTask>("RemoveHintArrowTask", "Task");
}

}  // namespace cw
