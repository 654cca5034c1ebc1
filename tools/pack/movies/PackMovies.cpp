/*
 * Turns storyboards into Ogg video files, or into one sheet of stills. A `Movie` gathers the
 * storyboard and the drawings that it uses, a `Camera` draws the frames from them, and the Theora
 * encoder pulls those frames one by one. The sound track's pages are then interleaved with the
 * video's. Results are cached under a key made from everything that goes into them.
 */
#include "pack/movies/PackMovies.h"

#include <algorithm>
#include <filesystem>

#include "core/Convert.h"
#include "core/TableReader.h"
#include "pack/Build.h"
#include "pack/Jobs.h"
#include "pack/art/Strip.h"
#include "pack/movies/Camera.h"
#include "pack/movies/TheoraEncoder.h"

namespace cw::pack {
namespace {

// Only the images in use are gathered, so a change to any other drawing leaves the movie's cache
// key as it was.
void collectDrawings(const std::vector<ShotLayer>& layers, const std::vector<SheetImage>& images, Drawings& drawings) {
    for (const ShotLayer& layer : layers) {
        collectDrawings(layer.layers, images, drawings);
        if (layer.image.empty()) continue;
        const auto found = std::ranges::find(images, layer.image, &SheetImage::resourceId);
        require(found != images.end(), "no sheet has the image " + layer.image);
        drawings[layer.image] = found->svg;
    }
}

struct Movie {
    // The text is kept as well as the parsed board, because `packMovie` puts it into the cache
    // key.
    Movie(const Build& build, const std::string& path, const std::vector<SheetImage>& images) : text(build.read(path)) {
        Table globals;
        readTableText(text, path, globals);
        board = fieldOf<Storyboard>(globals, "movie");
        for (const Shot& shot : board.shots) collectDrawings(shot.layers, images, drawings);
    }

    std::string text;
    Storyboard board;
    Drawings drawings;
};

// The part after the last colon is the folder: "theme:music" is read from audio/music/theme.ogg.
// An empty id gives empty data, which `encode` takes as silence.
std::string soundTrack(const Build& build, const std::string& id) {
    if (id.empty()) return {};
    const std::size_t colon = id.rfind(':');
    require(colon != id.npos, "the sound " + id + " needs its section");
    return build.readOutput("audio/" + id.substr(colon + 1) + "/" + id.substr(0, colon) + ".ogg");
}

std::string encode(const Movie& movie, const std::string& sound) {
    const Storyboard& board = movie.board;
    const Camera camera(board, movie.drawings);
    std::vector<OggPage> pages = encodeTheora({board.width, board.height, board.framesPerSecond, board.frameCount()},
                                              [&](int frame) { return camera.shoot(frame); });
    if (!sound.empty()) std::ranges::move(vorbisPages(sound), std::back_inserter(pages));
    return interleave(std::move(pages));
}

void packMovie(Build& build, const std::string& path, const std::vector<SheetImage>& images) {
    const Movie movie(build, path, images);
    const std::string sound = soundTrack(build, movie.board.sound);
    // Whatever affects the encoded bytes must go in here, or a stale movie would be taken from the
    // cache. The drawings are in a sorted map, so their order is the same on each run.
    Hash key = build.codeHash("movies").with(build.codeHash("art")).with(movie.text).with(sound);
    for (const auto& [id, svg] : movie.drawings) key = key.with(svg);
    const std::string name = std::filesystem::path(path).stem();
    build.write("video/" + name + ".ogv", build.cached(key, [&] { return encode(movie, sound); }));
}

}  // namespace

void packMovies(Build& build, const std::vector<SheetImage>& images) {
    Jobs jobs;
    for (const std::string& path : build.sources(std::string("art/") + movieSection, ".tbl")) {
        // The path is copied, since the loop variable ends with its iteration; the rest is
        // captured by reference and lasts until the function returns.
        jobs.add(path, [&, path] { packMovie(build, path, images); });
    }
    jobs.run();
}

Bitmap previewMovie(const Build& build, const std::string& path) {
    constexpr int columns = 3, rows = 4, stillWidth = 520;
    Movie movie(build, std::filesystem::absolute(path), readAllSheets(build));
    Storyboard& board = movie.board;
    // The size must change before the camera is made, as its constructor picks the cels'
    // resolution from it. The height follows the stage's shape: 1600 by 900 units give 292.5,
    // rounded up to 293.
    board.width = stillWidth;
    board.height = static_cast<int>(std::ceil(stillWidth * board.stage.y / board.stage.x));
    const Camera camera(board, movie.drawings);

    Bitmap sheet(columns * board.width, rows * board.height);
    for (int i = 0; i < columns * rows; ++i) {
        // Spreads the stills evenly, with the first and last frames among them: 100 frames give 0,
        // 9, 18 and so on up to 99.
        const Bitmap still = camera.shoot(i * (board.frameCount() - 1) / (columns * rows - 1));
        paste(still, sheet, i % columns * board.width, i / columns * board.height);
    }
    return sheet;
}

}  // namespace cw::pack
