/// Times the real game at 640x960 while the autopilot plays it. The autopilot's own thinking is left out of the times.

#include <fstream>
#include <iostream>
#include <thread>

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include "app/CommandLine.h"
#include "app/scenes/GameScenes.h"
#include "driver/Driver.h"
#include "platform/core/EnumNames.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Scenes.h"
#include "player/state/GameData.h"
#include "support/EngineTest.h"
#include "world/run/csVeskRun.h"

namespace {

constexpr int FramesPerSecond = 60;
constexpr std::array Worlds{enCellTheme::Islands, enCellTheme::Arctic, enCellTheme::Aztec, enCellTheme::City};

class Stopwatch {
public:
    double Seconds() const { return std::chrono::duration<double>(std::chrono::steady_clock::now() - m_Start).count(); }

private:
    std::chrono::steady_clock::time_point m_Start = std::chrono::steady_clock::now();
};

/// One launch and one endless run, which all the benchmarks share.
class Game {
public:
    Game() : m_Engine({.dataFolder = m_Folder.Path(), .seed = 1}) {
        m_Driver.Play("give regular\ngive ArcticUnlocked 1\ngive AztecUnlocked 1\ngive SpookyTownUnlocked 1");
        GameScenes::Launch({});
        LoadInRealTime();
        m_LaunchSeconds = m_SinceLaunch.Seconds();
        m_Driver.Play("tap PLAY\nuntil playerState = Running");
    }

    double LaunchSeconds() const { return m_LaunchSeconds; }

    /// Returns the seconds that the frame took.
    double PlayFrame(bool drawn) {
        csVeskRun::Instance->IsInvincible = true;
        m_Autopilot.Steer();
        const enCellTheme before = GameData::CurrentTheme;
        const Stopwatch watch;
        Engine::RunFrame();
        if (drawn || GameData::CurrentTheme != before) Engine::Draw();
        return watch.Seconds();
    }

    /// Runs on, portal by portal, until it arrives in that world; returns the seconds that the arrival's frame took.
    double TravelTo(enCellTheme world) {
        while (GameData::CurrentTheme == world) PlayFrame(false);
        double arrival = 0;
        while (GameData::CurrentTheme != world) arrival = PlayFrame(false);
        return arrival;
    }

private:
    void LoadInRealTime() {
        for (double delta = Engine::FrameTime; Scenes::CurrentName() != "main";) {
            const Stopwatch frame;
            Engine::RunFrame(static_cast<float>(delta));
            Engine::Draw();
            std::this_thread::sleep_for(std::chrono::duration<double>(Engine::FrameTime - frame.Seconds()));
            delta = frame.Seconds();
        }
    }

    Stopwatch m_SinceLaunch;
    TemporaryFolder m_Folder;
    Engine m_Engine;
    Driver m_Driver;
    Autopilot m_Autopilot;
    double m_LaunchSeconds = 0;
};

/// The processor time of the whole process so far, rasterising threads included.
double ProcessSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& time) { return static_cast<double>(time.tv_sec) + time.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

/// A line of /proc/self/status, such as "VmRSS", in MiB.
double StatusMebibytes(std::string_view field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(field) && line[field.size()] == ':')
            return std::stod(line.substr(field.size() + 1)) / 1024;
    }
    return 0;
}

void ReportSpread(benchmark::State& state, std::vector<double> seconds) {
    std::ranges::sort(seconds);
    state.counters["median_ms"] = 1000 * seconds[seconds.size() / 2];
    state.counters["p99_ms"] = 1000 * seconds[seconds.size() * 99 / 100];
    state.counters["worst_ms"] = 1000 * seconds.back();
}

void TimeFrames(benchmark::State& state, Game& game, bool drawn) {
    std::vector<double> seconds;
    Renderer::Statistics most{};
    const double processBefore = ProcessSeconds();
    for (auto _ : state) {
        seconds.push_back(game.PlayFrame(drawn));
        state.SetIterationTime(seconds.back());
        most.draws = std::max(most.draws, Renderer::statistics.draws);
        most.triangles = std::max(most.triangles, Renderer::statistics.triangles);
    }
    ReportSpread(state, seconds);
    // Unlike the times, this hardly depends on what else the machine is doing.
    state.counters["process_cpu_ms"] = 1000 * (ProcessSeconds() - processBefore) / static_cast<double>(seconds.size());
    if (!drawn) return;
    state.counters["most_draws"] = most.draws;
    state.counters["most_triangles"] = most.triangles;
}

/// The slowest frame from the arrival in each world until two seconds later.
void TimeThemeChanges(benchmark::State& state, Game& game) {
    std::vector<double> seconds;
    for (auto _ : state) {
        double slowest = game.TravelTo(Worlds[(seconds.size() + 1) % Worlds.size()]);
        for (int frame = 0; frame < 2 * FramesPerSecond; ++frame) slowest = std::max(slowest, game.PlayFrame(true));
        seconds.push_back(slowest);
        state.SetIterationTime(slowest);
    }
    state.counters["worst_ms"] = 1000 * std::ranges::max(seconds);
}

void Register(const std::string& name, size_t iterations, const std::function<void(benchmark::State&)>& body) {
    benchmark::RegisterBenchmark(name.c_str(), body)
        ->Iterations(static_cast<benchmark::IterationCount>(iterations))
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
}

void RegisterAll(Game& game) {
    Register("LaunchToMainMenu", 1, [&](benchmark::State& state) {
        for (auto _ : state) state.SetIterationTime(game.LaunchSeconds());
    });
    // First, while the other worlds have not been seen yet.
    Register("ThemeChange", Worlds.size(), [&](benchmark::State& state) { TimeThemeChanges(state, game); });
    for (const enCellTheme world : Worlds) {
        Register(fmt::format("DrawnFrame/{}", EnumName(world)), 30 * FramesPerSecond,
                 [&game, world](benchmark::State& state) {
                     game.TravelTo(world);
                     TimeFrames(state, game, true);
                 });
    }
    Register("UndrawnFrame", 300 * FramesPerSecond, [&](benchmark::State& state) { TimeFrames(state, game, false); });
    // By now the run has been through every world.
    Register("Memory", 1, [&](benchmark::State& state) {
        for (auto _ : state) state.SetIterationTime(0);
        state.counters["resident_mib"] = StatusMebibytes("VmRSS");
        state.counters["peak_resident_mib"] = StatusMebibytes("VmHWM");
    });
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return EXIT_FAILURE;
    try {
        Game game;
        RegisterAll(game);
        benchmark::RunSpecifiedBenchmarks();
    } catch (const std::exception& error) {
        std::cerr << "marigold-bench: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
