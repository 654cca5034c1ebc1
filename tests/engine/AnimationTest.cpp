/*
 * Checks node animations by advancing engine time in fixed amounts and looking at the node
 * afterwards. Steps in one animate call run one after another, while separate calls run side by
 * side. The cases also cover cancelling, loops, timers that fault and particle effects that clean
 * up after themselves.
 */
#include <gmock/gmock.h>

#include "engine/nodes/ParticleEffect.h"
#include "engine/nodes/Sprite.h"
#include "support/EngineTest.h"

namespace cw {
namespace {

struct AnimationTest : EngineTest {
    Sprite& node = scene().addSprite();
};

TEST_F(AnimationTest, ASequenceKeepsItsPaceAtAnyFrameRate) {
    // 35 does not divide the step lengths and 175 spans several steps at once, so time left over
    // from one step must carry into the next.
    for (const double step : {1.0, 35.0, 175.0}) {
        GameNode& mover = scene().add<GameNode>();
        mover.animate(
            {{.x = 100, .duration = 100},
             {.delay = 50},
             {.together = {{.dx = 50, .duration = 50}, {.sequence = {{.delay = 50}, {.y = 10, .duration = 50}}}}},
             {.alpha = 0, .duration = 200}});
        for (double time = 0; time < 350; time += step) engine.update(step);
        EXPECT_NEAR(mover.position.x, 150, 1e-9) << step;
        EXPECT_EQ(mover.position.y, 10) << step;
        // The first steps take 100 + 50 + 100 ms, so at 350 ms the fade of 200 ms is half done.
        EXPECT_NEAR(mover.alpha, 0.5, 1e-9) << step;
    }
}

TEST_F(AnimationTest, AnimationsRunSideBySideAndAreCancelledOneByOne) {
    const AnimationHandle sideways = node.animate({{.dx = 100, .duration = 100}});
    node.animate({{.dx = 1000, .duration = 100}});
    node.animate("down", {{.y = 100, .duration = 100}});
    run(50);
    node.cancelAnimation(sideways);
    node.cancelAnimation("down");
    run(100);
    // Cancelling leaves a node where it is: 50 from the cancelled move plus the full 1000 of the
    // other.
    EXPECT_NEAR(node.position.x, 1050, 1e-9);
    EXPECT_EQ(node.position.y, 50);
}

TEST_F(AnimationTest, OnlyCountedLoopsLetTheSequenceGoOn) {
    std::string ended;
    node.animate({{.blink = Blink{1, 0, {.fade = 50, .loops = 2}}}, {.call = [&] { ended += "blink "; }}});
    // An endless wave never hands on to the next step, even though its duration is set. That
    // duration is the length of one swing, so a quarter of it, 50 ms, reaches the peak at 130.
    node.animate({{.wave = Wave{.y = 100, .amplitude = 30, .loops = endless}, .duration = 200},
                  {.call = [&] { ended += "wave "; }}});
    node.animate({{.blinkColor = BlinkColor{colors::white, colors::black}}, {.call = [&] { ended += "color "; }}});
    run(50);
    EXPECT_EQ(node.alpha, 0);
    EXPECT_EQ(node.position, (Vec2{0, 130}));
    run(5000);
    EXPECT_EQ(ended, "blink ");
    EXPECT_EQ(node.alpha, 1);
}

TEST_F(AnimationTest, APolledDelayHoldsTheSequence) {
    bool waiting = true;
    node.animate({{.delayWhile = [&] { return waiting; }}, {.visible = false}});
    run(500);
    EXPECT_TRUE(node.visible);
    waiting = false;
    run(frameMs);
    EXPECT_FALSE(node.visible);
}

TEST_F(AnimationTest, ARepeatingTimerFollowsItsCallbackAndEndsAtAFault) {
    double time = 0;
    std::vector<double> calls;
    scene().handlers.onTick = [&](double ms) { time += ms; };
    node.doEvery(250, [&] {
        calls.push_back(time);
        // The returned number is the wait before the next call, and an empty result ends the
        // timer: 250, then 1250 and 2250.
        return calls.size() < 3 ? std::optional(1000.0) : std::nullopt;
    });
    int failures = 0;
    // A throwing callback is reported once and its timer dropped, so no second failure follows.
    node.doEvery(10, [&]() -> std::optional<double> { throw Fault("Timer failed " + std::to_string(++failures)); });
    expectFault("Timer failed 1");
    run(5000);
    EXPECT_THAT(calls, testing::ElementsAre(250, 1250, 2250));
}

TEST_F(AnimationTest, ANodeMadeDuringAFrameTakesItsFirstStepBeforeItIsDrawn) {
    Handle<GameNode> late;
    node.after(0, [&] {
        late = scene().add<GameNode>();
        late->animate({{.alpha = 0}, {.alpha = 1, .duration = 100}});
    });
    run(frameMs);
    // The new node's immediate step has already run in the frame that made it. Otherwise it would
    // flash up fully opaque for one frame.
    EXPECT_EQ(late->alpha, 0);
}

TEST_F(AnimationTest, AParticleEffectRemovesItselfOnceItHasDiedOut) {
    node.animate({{.particle = Particle{"event_done_blast"}}});
    const Handle<ParticleEffect> steam = scene().add<ParticleEffect>({{"emitter", "shower_steam"}});
    run(100);
    EXPECT_EQ(node.children().size(), 1u);
    run(5000);
    EXPECT_TRUE(node.children().empty());

    // Stops new particles only. Those in flight finish first, and then the effect removes itself,
    // which the handle shows by turning null.
    steam->emitterEnabled = false;
    run(100);
    EXPECT_TRUE(steam->isPlaying());
    EXPECT_TRUE(runUntil([&] { return !steam; }, 3000));
}

}  // namespace
}  // namespace cw
