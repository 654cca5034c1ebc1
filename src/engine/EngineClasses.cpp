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
    classes.deriveTesselClass<GameNode>("GameNode", "TesselObject");
    classes.deriveTesselClass<Sprite>("Sprite", "GameNode");
    classes.deriveTesselClass<Button>("Button", "Sprite");
    classes.deriveTesselClass<ThresholdSprite>("ThresholdSprite", "Sprite");
    classes.deriveTesselClass<PaintSurface>("PaintSurface", "Sprite");
    classes.deriveTesselClass<DialogPainterEx>("DialogPainterEx", "GameNode");
    classes.deriveTesselClass<ParticleEffect>("ParticleEffect", "GameNode");
    classes.deriveTesselClass<Label>("Label", "GameNode");
    classes.deriveTesselClass<InputLabel>("InputLabel", "Sprite");
    classes.deriveTesselClass<TheoraVideo>("TheoraVideo", "GameNode");
    classes.deriveTesselClass<Scene>("Scene", "GameNode");
    classes.deriveTesselClass<Dialog>("Dialog", "Sprite");

    registerSchedulerClasses(classes);

    classes.closeEngineClasses();
}

}  // namespace cw
