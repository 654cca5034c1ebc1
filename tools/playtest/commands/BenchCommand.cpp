#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>

#include "engine/Canvas.h"
#include "game/level/GameLevel.h"
#include "playtest/Session.h"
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
    void print(const std::string& figure, double value, const char* unit, const Session& session) {
        report.print({figure, {{"value", std::round(value * 100) / 100}, {"unit", unit}}, session.game.log.faults()});
    }

    void measureStart() {
        std::optional<Session> session;
        const double ms = msTakenBy([&] {
            session.emplace(options, "bench").game.start();
            session->step();
            session->game.capture();
        });
        print("startMs", ms, "ms", *session);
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
        Session session(options, "bench");
        std::pair<std::size_t, std::string> busiest;
        double slowestLoadMs = 0;
        double peakMb = 0;
        std::array<double, 2> mbAfterPass{};
        for (double& mb : mbAfterPass) {
            for (const std::string& name : levelIds(session.game)) {
                const double loadMs = msTakenBy([&] {
                    busiest = std::max(busiest, {startShift(session, name).triggers->list().size(), name});
                    session.game.buildFrame();
                });
                slowestLoadMs = std::max(slowestLoadMs, loadMs);
                session.run(visitMs);
                session.game.capture();
                peakMb = std::max(peakMb, mb = residentMb());
            }
        }
        print("levelLoadMs", slowestLoadMs, "ms", session);
        print("memoryMb", peakMb - baselineMb, "MB", session);
        print("memoryGrowthMb", mbAfterPass[1] - mbAfterPass[0], "MB", session);
        return busiest.second;
    }

    /// Calls `playFrame` until the shift is over.
    void playShift(Session& session, const std::string& name, const Handler<void()>& playFrame) const {
        const GameLevel& level = startShift(session, name);
        session.player = std::make_unique<ShiftPlayer>(PlayerKind::Expert, options.seed);
        while (level.phase() != GameLevel::Phase::Finished && session.simulatedMs() < longestShiftMs) playFrame();
    }

    void measureSimulation(const std::string& name) {
        Session session({.seed = options.seed, .frameMs = options.frameMs}, name);
        const double ms = msTakenBy([&] { playShift(session, name, [&] { session.step(); }); });
        print("simulationSpeed", session.simulatedMs() / ms, "times real time", session);
    }

    void measureFrames(const std::string& name) {
        Session session(options, name);
        Window& window = session.game.window();
        const ReferenceFrame reference(window);
        std::vector<double> cpuMs;
        std::vector<double> ratios;
        std::size_t drawCalls = 0;
        playShift(session, name, [&] {
            const DrawList* frame = nullptr;
            cpuMs.push_back(msTakenBy([&] {
                session.step();
                frame = &session.game.buildFrame();
            }));
            drawCalls = std::max(drawCalls, frame->batches.size());
            if (session.simulatedMs() < (ratios.size() + 1) * drawEveryMs) return;
            // Reading the picture back is no part of a frame.
            const double readBackMs = msTakenBy([&] { window.capture({}); });
            const double frameMs = cpuMs.back() + msTakenBy([&] { window.capture(*frame); }) - readBackMs;
            ratios.push_back(frameMs / (msTakenBy([&] { window.capture(reference.list); }) - readBackMs));
        });
        print("frameCpuP99", percentile(cpuMs, 0.99), "ms", session);
        print("drawCalls", drawCalls, "a frame", session);
        print("frameRatio", percentile(ratios, 0.5), "reference frames", session);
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
