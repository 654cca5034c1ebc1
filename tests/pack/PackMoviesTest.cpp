#include "pack/PackTest.h"
#include "platform/VideoDecoder.h"

namespace cw::pack {
namespace {

/// A red square crosses a blue sky in the first second; the second one is black.
class PackMoviesTest : public PackTest {
protected:
    std::string packMovie(const std::string& moreFields = "") {
        sheet("movies/a",
              R"(<svg data-image="sky" width="100" height="40"><rect width="100" height="40" fill="blue"/></svg>
                             <svg data-image="box" width="20" height="20"><rect width="20" height="20" fill="red"/></svg>)");
        source("art/movies/clip.tbl", "movie = {" + moreFields + R"(
            width = 50, height = 40, stage = {100, 40}, framesPerSecond = 10,
            shots = {
                {duration = 1000, layers = {
                    {image = "sky:movies", x = 50, y = 20},
                    {image = "box:movies", x = 10, y = 10, keys = {{at = 800, x = 90}}},
                }},
                {duration = 1000, layers = {}},
            }})");
        pack();
        return output("video/clip.ogv");
    }

    static char colourAt(VideoDecoder& movie, int frame, int x, int y) {
        const Pixel pixel = movie.decode(frame).at(x, y);
        if (pixel.g > 30 || (pixel.r > 30 && pixel.b > 30)) return '?';
        return pixel.r > 220 ? 'r' : pixel.b > 220 ? 'b' : '-';
    }
};

TEST_F(PackMoviesTest, TheGameDecodesWhatTheStoryboardSaysInAnyOrder) {
    VideoDecoder movie(packMovie());
    EXPECT_EQ(movie.width(), 50);
    EXPECT_EQ(movie.frameCount(), 20);
    EXPECT_EQ(movie.frameMs(), 100);
    EXPECT_FALSE(movie.hasSound());
    EXPECT_FALSE(fileExists(outputPath("textures/movies/0.png")));

    EXPECT_EQ(colourAt(movie, 4, 25, 10), 'r');
    EXPECT_EQ(colourAt(movie, 4, 25, 30), 'b');
    EXPECT_EQ(colourAt(movie, 9, 45, 10), 'r');
    EXPECT_EQ(colourAt(movie, 19, 45, 10), '-');
    EXPECT_EQ(colourAt(movie, 0, 5, 10), 'r');
    EXPECT_EQ(colourAt(movie, 0, 25, 10), 'b');
}

TEST_F(PackMoviesTest, ASoundTrackLeavesThePicturesWhole) {
    source("sound/effects/a.tbl", R"(sounds.beep = {{"sine", pitch = 440, hold = 1500}})");
    VideoDecoder movie(packMovie(R"(sound = "beep:sound",)"));
    EXPECT_TRUE(movie.hasSound());
    EXPECT_EQ(movie.frameCount(), 20);
    EXPECT_EQ(colourAt(movie, 4, 25, 10), 'r');
}

TEST_F(PackMoviesTest, TheDecoderRefusesADamagedFile) {
    const std::string whole = packMovie();
    std::string scratched = whole;
    scratched[whole.size() - 400] ^= 1;
    for (const std::string& bytes :
         {std::string(), std::string("no movie"), whole.substr(0, whole.size() - 1), scratched}) {
        EXPECT_THROW(VideoDecoder{bytes}, Fault) << bytes.size();
    }
}

}  // namespace
}  // namespace cw::pack
