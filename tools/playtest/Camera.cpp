#include "playtest/Camera.h"

#include <fmt/core.h>

#include <filesystem>
#include <limits>

#include "engine/Engine.h"
#include "platform/ImageFile.h"
#include "playtest/Options.h"

namespace cw::playtest {
namespace {

namespace fs = std::filesystem;

std::string withSuffix(const fs::path& file, const std::string& suffix) {
    return file.parent_path() / (file.stem().string() + "-" + suffix + file.extension().string());
}

void save(const Bitmap& picture, const fs::path& file) {
    if (file.has_parent_path()) fs::create_directories(file.parent_path());
    savePng(picture, file);
}

}  // namespace

Camera::Camera(const Options& options, const std::string& runId)
    : shotFile(options.shotFile),
      shotAtMs(options.shotAtMs.value_or(std::numeric_limits<double>::infinity())),
      filmDir(options.filmDir),
      filmEveryMs(options.filmEveryMs),
      filmUntilMs(options.filmUntilMs),
      nextFrameMs(options.filmFromMs) {
    if (!options.runsAll()) return;
    if (!shotFile.empty()) shotFile = withSuffix(shotFile, runId);
    if (!filmDir.empty()) filmDir += "/" + runId;
}

void Camera::watch(Engine& engine, double nowMs) {
    if (nowMs >= shotAtMs) takeShot(engine);
    if (filmDir.empty() || nowMs < nextFrameMs || nowMs > filmUntilMs) return;

    const Bitmap frame = engine.capture();
    save(frame, fmt::format("{}/{:07.0f}.png", filmDir, nowMs));
    sheet.add(frame);
    while (nextFrameMs <= nowMs) nextFrameMs += filmEveryMs;
}

void Camera::finish(Engine& engine) {
    takeShot(engine);
    if (!sheet.isEmpty()) save(sheet.compose(), filmDir + "/sheet.png");
}

void Camera::takeShot(Engine& engine) {
    if (shotFile.empty()) return;
    save(engine.capture(), shotFile);
    shotFile.clear();
}

}  // namespace cw::playtest
