/*
 * Plays a short movie on simulated time and checks when its end is reported, what happens if the
 * file cannot be played, and which picture is shown. The time run before and after play adds up
 * across a test, so the run lengths belong together.
 */
#include "engine/video/TheoraVideo.h"

#include "engine/scenes/Scene.h"
#include "support/EngineTest.h"

namespace cw {
namespace {

constexpr double teaserMs = 8000;

TheoraVideo& addVideo(Scene& scene, const char* file, bool loop = false) {
    return scene.add<TheoraVideo>({{"file", file}, {"autoSize", true}, {"loop", loop}});
}

using TheoraVideoTest = EngineTest;

TEST_F(TheoraVideoTest, EndsOnceWhenItsTimeIsUpUnlessItLoops) {
    TheoraVideo& once = addVideo(scene(), "video/vq3.ogv");
    TheoraVideo& looping = addVideo(scene(), "video/vq3.ogv", true);
    EXPECT_EQ(once.size(), (Vec2{366, 300}));
    int ends = 0;
    // Both videos share the counter, so a final count of 1 also proves that the looping one
    // reports no end.
    once.onEndReached = looping.onEndReached = [&] { ++ends; };
    // Time before play must not count: with these 500 ms, once would end within the next run.
    run(500);
    once.play();
    looping.play();

    run(teaserMs - frameMs);
    EXPECT_EQ(ends, 0);
    run(2 * teaserMs);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(once.isPlaying());
    EXPECT_TRUE(looping.isPlaying());
}

TEST_F(TheoraVideoTest, AMissingOrDamagedMovieEndsAtOnceEvenWhenItLoops) {
    for (const char* file : {"video/nowhere.ogv", "fonts/main.ttf"}) {
        const Handle<TheoraVideo> video = addVideo(scene(), file, true);
        video->play();
        // Set after play, so the end has to be reported later than that call; the handler then
        // removes the video while it is being called.
        video->onEndReached = [&] { video->remove(); };
        engine.buildFrame();
        run(frameMs);
        EXPECT_FALSE(video) << file;
        expectFault(file);
    }
}

using RenderedVideoTest = RenderedEngineTest;

TEST_F(RenderedVideoTest, ShowsTheFrameOfItsTimeAndStartsOver) {
    addVideo(scene(), "video/vq3.ogv", true).play();
    const Vec2 sky{240, 10};
    run(600);
    const Pixel night = pixelAt(sky);
    run(teaserMs - 2000);
    EXPECT_GT(pixelAt(sky).g, night.g + 100);
    // 600 + 6000 + 2000 ms is 600 ms into the second round, so the first picture must return
    // exactly.
    run(2000);
    EXPECT_EQ(pixelAt(sky), night);
}

}  // namespace
}  // namespace cw
