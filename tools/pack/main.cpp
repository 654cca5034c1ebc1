/*
 * Reads the command line and runs the one subcommand that it names. The options write straight
 * into local variables, so these hold their final values only once the parse is done, and the
 * `Build` is made after that. An exception from the work is printed to the error stream and gives
 * a failing exit code.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "pack/Assets.h"
#include "pack/Build.h"
#include "pack/art/Preview.h"
#include "pack/movies/PackMovies.h"
#include "platform/ImageFile.h"

int main(int argc, char** argv) {
    using namespace cw::pack;

    CLI::App app("Turns art, sound and data into the files that the game loads.");
    // Exactly one subcommand must be given, so just one of the three branches below runs, and
    // `preview` and `stills` can share `picture`.
    app.require_subcommand(1);
    // These are the defaults from the build configuration; an option that is given replaces its
    // field.
    Build::Folders folders{SOURCE_DIR, BINARY_DIR "/data", BINARY_DIR "/pack-cache"};
    app.add_option("--source", folders.source, "The folder that holds art/, data/ and sound/");
    // The command line wins over PACK_CACHE, which wins over the default.
    app.add_option("--cache", folders.cache, "Where results are kept between runs")->envname("PACK_CACHE");

    CLI::App* assets = app.add_subcommand("assets", "Pack everything that has changed");
    assets->add_option("-o,--output", folders.output, "The folder that the game loads from");

    PreviewOptions options;
    std::string picture;
    CLI::App* preview = app.add_subcommand("preview", "Draw a labelled contact sheet");
    preview->add_option("sheets", options.sheets, "SVG sheets")->required()->check(CLI::ExistingFile);
    preview->add_option("-o,--output", picture, "The PNG file to write")->required();
    preview->add_option("--scale", options.scale, "Pixels to a unit")->check(CLI::PositiveNumber);
    preview->add_option("--only", options.only, "Show only the images whose id contains this");
    preview->add_option("--language", options.language, "The language of lettered images");

    std::string storyboard;
    CLI::App* stills = app.add_subcommand("stills", "Draw frames from all through a movie");
    stills->add_option("storyboard", storyboard, "The movie's table")->required()->check(CLI::ExistingFile);
    stills->add_option("-o,--output", picture, "The PNG file to write")->required();
    CLI11_PARSE(app, argc, argv);

    try {
        Build build(folders);
        if (*assets) packAssets(build);
        if (*preview) cw::savePng(drawPreview(build, options), picture);
        if (*stills) cw::savePng(previewMovie(build, storyboard), picture);
    } catch (const std::exception& failure) {
        std::cerr << failure.what() << '\n';
        return EXIT_FAILURE;
    }
}
