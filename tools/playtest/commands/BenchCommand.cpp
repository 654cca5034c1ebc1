#include <malloc.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>

#include "engine/Canvas.h"
#include "engine/FrameLoop.h"
#include "engine/scenes/SceneManager.h"
#include "game/level/GameLevel.h"
#include "game/screens/TitleScene.h"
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
/// Of the real frames in a window: those before they are measured, and those measured.
constexpr double windowWarmUpMs = 1000;
constexpr double windowMeasureMs = 5000;
/// Of the busiest shift, played quickly and unseen before its frames in a window are measured.
constexpr double shiftLeadMs = 90'000;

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

/// Since the machine started, on the clock by which the kernel dates the start of a process.
double bootMs() {
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return now.tv_sec * 1000.0 + now.tv_nsec / 1e6;
}

/// When this process was started, by `bootMs`, to the kernel's tick of 10 ms; exec and loading the libraries count.
double processStartMs() {
    std::ifstream file("/proc/self/stat");
    const std::string stat(std::istreambuf_iterator<char>(file), {});
    // The name in brackets may hold spaces; the start is the 22nd field, the 20th after the brackets.
    std::istringstream fields(stat.substr(stat.rfind(')') + 1));
    std::string skipped;
    for (int i = 0; i < 19; ++i) fields >> skipped;
    double ticks = 0;
    fields >> ticks;
    return ticks * 1000 / sysconf(_SC_CLK_TCK);
}

/// The CPU time of the process, all its threads, the renderer's among them.
double cpuMs() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto ms = [](const timeval& time) { return time.tv_sec * 1000.0 + time.tv_usec / 1000.0; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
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
            const int column = i % columns, row = i / columns;
            const Vec2 at{(column + 0.5) * size.x / columns, (row + 0.5) * size.y / rows};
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
        if (options.hasFlag("--window")) return measureWindow();
        measureStart();
        // Nothing of a game has been loaded into this process yet.
        const double baselineMb = emptyWindowMb();
        const std::string busiest = visitEveryLevelTwice(baselineMb);
        report.print({"busiestLevel", {{"value", busiest}}, {}});
        measureSimulation(busiest);
        measureFrames(busiest);
    }

private:
    void print(const std::string& figure, double value, const char* unit, std::vector<std::string> faults) {
        report.print({figure, {{"value", std::round(value * 100) / 100}, {"unit", unit}}, std::move(faults)});
    }

    void print(const std::string& figure, double value, const char* unit, const PlayRun& playRun) {
        print(figure, value, unit, playRun.game.log.faults());
    }

    /// From the start of the process to the first frame drawn. A child does it, so that this process stays free of a
    /// game for the empty window that memory is held against; the child shares the process's start.
    void measureStart() {
        const double startedMs = processStartMs();
        std::array<int, 2> ends{};
        if (pipe(ends.data()) != 0) return print("startMs", 0, "ms", {"Cannot make a pipe"});
        std::cout.flush();
        const pid_t child = fork();
        if (child == 0) {
            close(ends[0]);
            std::ostringstream out;
            PlayRun playRun(options, "bench");
            playRun.game.start();
            playRun.step();
            playRun.game.capture();
            out << bootMs() - startedMs << '\n';
            for (std::string fault : playRun.game.log.faults()) {
                std::ranges::replace(fault, '\n', ' ');
                out << fault << '\n';
            }
            const std::string text = out.str();
            const bool isSent = write(ends[1], text.data(), text.size()) == static_cast<ssize_t>(text.size());
            _exit(isSent ? EXIT_SUCCESS : EXIT_FAILURE);
        }
        close(ends[1]);
        std::string text;
        std::array<char, 4096> chunk{};
        for (ssize_t got = 0; child > 0 && (got = read(ends[0], chunk.data(), chunk.size())) > 0;)
            text.append(chunk.data(), got);
        close(ends[0]);
        int status = 0;
        const bool isDone =
            child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
        std::istringstream lines(text);
        double ms = 0;
        lines >> ms >> std::ws;
        std::vector<std::string> faults;
        for (std::string fault; std::getline(lines, fault);) faults.push_back(fault);
        if (!isDone) faults.emplace_back("The start was not measured to its end");
        print("startMs", ms, "ms", faults);
    }

    double emptyWindowMb() const {
        HeadlessPlatform platform({options.width, options.height, true});
        const auto window = platform.openWindow({});
        window->capture(ReferenceFrame(*window).list);
        return residentMb();
    }

    /// Returns the level with the most patients.
    std::string visitEveryLevelTwice(double baselineMb) {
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
            drawCalls = std::max(drawCalls, frame->drawCalls());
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

    /// The title and the busiest shift in a window on the display, drawn by the game's own frame loop.
    void measureWindow() {
        Options windowOptions = options;
        windowOptions.inWindow = true;
        const std::string busiest = busiestLevel();
        PlayRun playRun(windowOptions, "bench");
        Game& game = playRun.game;
        game.scenes().showScene<TitleScene>(game.scenes().createScene("title"));
        measureWindowFrames(playRun, "titleInWindow");
        startShift(playRun, busiest);
        playRun.player = std::make_unique<ShiftPlayer>(PlayerKind::Expert, options.seed);
        playRun.run(shiftLeadMs);
        measureWindowFrames(playRun, "shiftInWindow");
    }

    std::string busiestLevel() const {
        PlayRun playRun(options, "bench");
        std::pair<std::size_t, std::string> busiest;
        for (const std::string& name : levelIds(playRun.game))
            busiest = std::max(busiest, {startShift(playRun, name).triggers->list().size(), name});
        return busiest.second;
    }

    /// Prints the CPU that the frames take, in cores, the frames drawn a second, and the spread of the lengths of the
    /// loop's periods, by which the game is carried on.
    void measureWindowFrames(PlayRun& playRun, const std::string& id) {
        FrameLoop loop(playRun.game);
        std::vector<double> frameMs;
        loop.advance = [&](double ms) {
            frameMs.push_back(ms);
            playRun.step(ms);
        };
        const auto runFor = [&](double ms) {
            const double startMs = playRun.wallMs();
            while (playRun.wallMs() - startMs < ms && !playRun.game.hasQuit()) loop.step();
        };
        runFor(windowWarmUpMs);
        frameMs.clear();
        const double startCpuMs = cpuMs();
        const double startMs = playRun.wallMs();
        const std::size_t startDrawn = loop.framesDrawn();
        runFor(windowMeasureMs);
        const double seconds = (playRun.wallMs() - startMs) / 1000;
        const double cores = (cpuMs() - startCpuMs) / 1000 / seconds;

        double mean = 0;
        for (const double ms : frameMs) mean += ms / frameMs.size();
        double variance = 0;
        for (const double ms : frameMs) variance += (ms - mean) * (ms - mean) / frameMs.size();
        const auto rounded = [](double value) { return std::round(value * 100) / 100; };
        report.print({id,
                      {{"refreshRate", playRun.game.window().refreshRate()},
                       {"drawsInSoftware", playRun.game.window().drawsInSoftware()},
                       {"drawnPerSecond", rounded((loop.framesDrawn() - startDrawn) / seconds)},
                       {"cpuCores", rounded(cores)},
                       {"frames", static_cast<double>(frameMs.size())},
                       {"frameMsMedian", rounded(percentile(frameMs, 0.5))},
                       {"frameMsP1", rounded(percentile(frameMs, 0.01))},
                       {"frameMsP99", rounded(percentile(frameMs, 0.99))},
                       {"frameMsLongest", rounded(percentile(frameMs, 1))},
                       {"frameMsDeviation", rounded(std::sqrt(variance))}},
                      playRun.game.log.faults()});
    }

    Options options;
    Report& report;
};

}  // namespace

Command benchCommand() {
    return {.name = "bench",
            .help = "Measures speed and memory; frames are those of the level with the most patients",
            .flags = {{"--window",
                       "Measures instead the CPU and the frame times of the title and that level in a window on the "
                       "display"}},
            .run = [](const Options& options, Report& report) { Bench(options, report).run(); }};
}

}  // namespace cw::playtest
