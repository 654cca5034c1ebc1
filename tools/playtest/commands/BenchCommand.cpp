#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>

#include "engine/Canvas.h"
#include "game/level/GameLevel.h"
#include "playtest/PlayRun.h"
#include "playtest/commands/Commands.h"
#include "playtest/commands/LevelCommand.h"
#include "playtest/players/ShiftPlayer.h"

namespace cw::playtest {
namespace {

constexpr double megabyte = 1024 * 1024;
constexpr double visitMs = 1000;
/// Of the shift, between two frames that are drawn for `frameRatio`.
constexpr double drawEveryMs = 3000;
constexpr double longestShiftMs = 900'000;

template <class Work>
double msTakenBy(Work&& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double percentile(std::vector<double> samples, double fraction) {
    std::ranges::sort(samples);
    return samples[static_cast<std::size_t>(fraction * (samples.size() - 1))];
}

double residentMb() {
    malloc_trim(0);
    double size = 0;
    double pages = 0;
    std::ifstream("/proc/self/statm") >> size >> pages;
    return pages * sysconf(_SC_PAGESIZE) / megabyte;
}

/// What a frame is held against: one full-screen texture and 400 rotated sprites of 60 pixels, in one batch.
class ReferenceFrame {
public:
    explicit ReferenceFrame(Window& window) : texture(window.createTexture(Bitmap(1024, 1024, {90, 160, 220, 200}))) {
        constexpr int columns = 25;
        constexpr int rows = 16;
        const Vec2 size = window.size();
        Canvas canvas(list);
        canvas.drawTexture(*texture, {0, 0, 1, 1}, {0, 0, size.x, size.y});
        for (int i = 0; i < columns * rows; ++i) {
            const Vec2 at{(i % columns + 0.5) * size.x / columns, (i / columns + 0.5) * size.y / rows};
            canvas.state.transform = Transform::translation(at) * Transform::rotation(i);
            canvas.drawTexture(*texture, {0, 0, 0.1, 0.1}, {-30, -30, 60, 60});
        }
    }

    const std::unique_ptr<Texture> texture;
    DrawList list;
};

class Bench {
public:
    Bench(const Options& given, Report& target) : options(given), report(target) { options.rendersPictures = true; }

    void run() {
        measureStart();
        const std::string busiest = visitEveryLevelTwice();
        measureSimulation(busiest);
        measureFrames(busiest);
    }

private:
    void print(const std::string& figure, double value, const char* unit, const PlayRun& playRun) {
        report.print({figure, {{"value", std::round(value * 100) / 100}, {"unit", unit}}, playRun.game.log.faults()});
    }

    void measureStart() {
        std::optional<PlayRun> playRun;
        const double ms = msTakenBy([&] {
            playRun.emplace(options, "bench").game.start();
            playRun->step();
            playRun->game.capture();
        });
        print("startMs", ms, "ms", *playRun);
    }

    double emptyWindowMb() const {
        HeadlessPlatform platform({options.width, options.height, true});
        const auto window = platform.openWindow({});
        window->capture(ReferenceFrame(*window).list);
        return residentMb();
    }

    /// Returns the level with the most patients.
    std::string visitEveryLevelTwice() {
        const double baselineMb = emptyWindowMb();
        PlayRun playRun(options, "bench");
        std::pair<std::size_t, std::string> busiest;
        double slowestLoadMs = 0;
        double peakMb = 0;
        std::array<double, 2> mbAfterPass{};
        for (double& mb : mbAfterPass) {
            for (const std::string& name : levelIds(playRun.game)) {
                const double loadMs = msTakenBy([&] {
                    busiest = std::max(busiest, {startShift(playRun, name).triggers->list().size(), name});
                    playRun.game.buildFrame();
                });
                slowestLoadMs = std::max(slowestLoadMs, loadMs);
                playRun.run(visitMs);
                playRun.game.capture();
                peakMb = std::max(peakMb, mb = residentMb());
            }
        }
        print("levelLoadMs", slowestLoadMs, "ms", playRun);
        print("memoryMb", peakMb - baselineMb, "MB", playRun);
        print("memoryGrowthMb", mbAfterPass[1] - mbAfterPass[0], "MB", playRun);
        return busiest.second;
    }

    /// Calls `playFrame` until the shift is over.
    void playShift(PlayRun& playRun, const std::string& name, const Handler<void()>& playFrame) const {
        const GameLevel& level = startShift(playRun, name);
        playRun.player = std::make_unique<ShiftPlayer>(PlayerKind::Expert, options.seed);
        while (level.phase() != GameLevel::Phase::Finished && playRun.simulatedMs() < longestShiftMs) playFrame();
    }

    void measureSimulation(const std::string& name) {
        PlayRun playRun({.seed = options.seed, .frameMs = options.frameMs}, name);
        const double ms = msTakenBy([&] { playShift(playRun, name, [&] { playRun.step(); }); });
        print("simulationSpeed", playRun.simulatedMs() / ms, "times real time", playRun);
    }

    void measureFrames(const std::string& name) {
        PlayRun playRun(options, name);
        Window& window = playRun.game.window();
        const ReferenceFrame reference(window);
        std::vector<double> cpuMs;
        std::vector<double> ratios;
        std::size_t drawCalls = 0;
        playShift(playRun, name, [&] {
            const DrawList* frame = nullptr;
            cpuMs.push_back(msTakenBy([&] {
                playRun.step();
                frame = &playRun.game.buildFrame();
            }));
            drawCalls = std::max(drawCalls, frame->batches.size());
            if (playRun.simulatedMs() < (ratios.size() + 1) * drawEveryMs) return;
            // Reading the picture back is no part of a frame.
            const double readBackMs = msTakenBy([&] { window.capture({}); });
            const double frameMs = cpuMs.back() + msTakenBy([&] { window.capture(*frame); }) - readBackMs;
            ratios.push_back(frameMs / (msTakenBy([&] { window.capture(reference.list); }) - readBackMs));
        });
        print("frameCpuP99", percentile(cpuMs, 0.99), "ms", playRun);
        print("drawCalls", drawCalls, "a frame", playRun);
        print("frameRatio", percentile(ratios, 0.5), "reference frames", playRun);
    }

    Options options;
    Report& report;
};

}  // namespace

Command benchCommand() {
    return {.name = "bench",
            .help = "Measures speed and memory; frames are those of the level with the most patients",
            .run = [](const Options& options, Report& report) { Bench(options, report).run(); }};
}

}  // namespace cw::playtest
