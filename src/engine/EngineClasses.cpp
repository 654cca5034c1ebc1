/*
 * Makes the engine's C++ classes known to a registry under their names, each with its base class.
 * Bases come before the classes derived from them: `GameNode` before `Sprite`, `Sprite` before
 * `Button`. A new class belongs after its base.
 */
#include "engine/EngineClasses.h"

#include "core/ClassRegistry.h"
#include "engine/nodes/Button.h"
#include "engine/nodes/DialogPainterEx.h"
#include "engine/nodes/PaintSurface.h"
#include "engine/nodes/ParticleEffect.h"
#include "engine/nodes/ThresholdSprite.h"
#include "engine/scenes/Scene.h"
#include "engine/tasks/TaskSystem.h"
#include "engine/text/InputLabel.h"
#include "engine/text/Label.h"
#include "engine/video/TheoraVideo.h"

namespace cw {

void registerEngineClasses(ClassRegistry& classes) {
    classes.deriveTesselClass<GameNode, TesselObject>("GameNode");
    classes.deriveTesselClass<Sprite, GameNode>("Sprite");
    classes.deriveTesselClass<Button, Sprite>("Button");
    classes.deriveTesselClass<ThresholdSprite, Sprite>("ThresholdSprite");
    classes.deriveTesselClass<PaintSurface, Sprite>("PaintSurface");
    classes.deriveTesselClass<DialogPainterEx, GameNode>("DialogPainterEx");
    classes.deriveTesselClass<ParticleEffect, GameNode>("ParticleEffect");
    classes.deriveTesselClass<Label, GameNode>("Label");
    classes.deriveTesselClass<InputLabel, Sprite>("InputLabel");
    classes.deriveTesselClass<TheoraVideo, GameNode>("TheoraVideo");
    classes.deriveTesselClass<Scene, GameNode>("Scene");
    classes.deriveTesselClass<Dialog, Sprite>("Dialog");

    registerSchedulerClasses(classes);

    // This ends the engine's own part of the registry, so the scheduler classes and any new engine
    // class have to be registered above it.
    classes.closeEngineClasses();
}

}  // namespace cw
