#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/Color.h"
#include "core/Geometry.h"
#include "core/Handle.h"
#include "core/Handler.h"
#include "engine/animation/Ease.h"
#include "platform/DrawList.h"

namespace cw {

class GameNode;

inline constexpr int endless = -1;

/// The pace of a blink, in ms. One loop goes from the start state to the end state, holds, goes back and holds.
struct BlinkTiming {
    /// Both transitions, where `fadeIn` or `fadeOut` is not given.
    double fade = 300;
    /// Towards the end state.
    std::optional<double> fadeIn;
    std::optional<double> fadeOut;
    double fadedIn = 0;
    double fadedOut = 0;
    int loops = endless;
};

struct Blink {
    double startAlpha = 1;
    double endAlpha = 0;
    BlinkTiming timing;
};

struct BlinkColor {
    Color startColor;
    Color endColor;
    BlinkTiming timing;
};

/// Swings round a centre on the axes that are given, once per the step's duration.
struct Wave {
    std::optional<double> x;
    std::optional<double> y;
    double amplitude = 10;
    int loops = 1;
};

/// Flies in an arc to another node's position, wherever in the tree that node is and however it moves.
struct Jump {
    Handle<GameNode> target;
    /// In the target's own space.
    Vec2 offset;
    /// How far the arc rises; by default a share of the distance.
    std::optional<double> height;
};

/// Starts a particle effect as a child of the node.
struct Particle {
    std::string emitter;
    Vec2 position;
    double scale = 1;
    double speedMultiplier = 1;
    bool removeWhenFinished = true;
    bool start = true;
    std::string library = "effects:particles";
};

/// One step of an animation. What is given together happens together; name the fields in the order they stand here:
///
///     node.animate({{.delay = 100}, {.alpha = 0, .scale = 2, .duration = 200, .ease = Ease::Out}, {.remove = true}});
///
/// A step first waits, then makes its changes, and when those are done it calls and removes.
struct Step {
    /// The step acts on this node instead of the animated one.
    std::optional<Handle<GameNode>> client;

    double delay = 0;
    /// Polled every frame; the step waits until it gives false.
    Handler<bool()> delayWhile;

    // Changed over `duration`.
    std::optional<double> alpha;
    std::optional<double> x;
    std::optional<double> y;
    std::optional<double> z;
    std::optional<double> dx;
    std::optional<double> dy;
    std::optional<Vec2> position;
    std::optional<double> scale;
    std::optional<double> scaleX;
    std::optional<double> scaleY;
    std::optional<double> rotation;
    std::optional<Color> color;
    /// For one given by its edges there is `Rect::fromEdges`.
    std::optional<Rect> clipRect;
    /// Of the node's looping sample.
    std::optional<double> volume;
    /// Gets the eased fraction every frame, for whatever has no field here.
    Handler<void(double)> tween;

    // Changed at once.
    std::optional<bool> visible;
    /// Shows that frame and stops there.
    std::optional<int> frame;
    std::optional<int> startFrame;
    std::optional<double> frameTime;
    std::optional<bool> flipHorizontal;
    std::optional<Blend> blend;

    std::optional<Blink> blink;
    std::optional<BlinkColor> blinkColor;
    std::optional<Wave> wave;
    std::optional<Jump> jump;
    std::optional<Particle> particle;

    double duration = 0;
    Ease ease = Ease::Linear;

    /// Steps that all start with this one, which lasts until the last of them has ended.
    std::vector<Step> together;
    /// Steps that run one after another within this one; of use inside `together`.
    std::vector<Step> sequence;

    Handler<void()> call;
    bool remove = false;
    bool obsolete = false;
};

}  // namespace cw
