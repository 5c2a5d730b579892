/// Times the real game at 640x960 while the autopilot plays it, and the more-games page while large pictures arrive
/// from a server on loopback. The autopilot's own thinking is left out of the times.

#include <fstream>
#include <iostream>
#include <thread>

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include "app/CommandLine.h"
#include "app/scenes/GameScenes.h"
#include "driver/Driver.h"
#include "menus/stack/NMenuManager.h"
#include "platform/core/EnumNames.h"
#include "platform/render/Bitmap.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Scenes.h"
#include "platform/storage/Settings.h"
#include "player/state/GameData.h"
#include "services/moregames/KelpieMoreGamesManager.h"
#include "support/CraftedPictures.h"
#include "support/EngineTest.h"
#include "support/LoopbackServer.h"
#include "world/run/csVeskRun.h"

namespace {

constexpr int FramesPerSecond = 60;
constexpr std::array Worlds{enCellTheme::Islands, enCellTheme::Arctic, enCellTheme::Aztec, enCellTheme::City};
/// Half of them JPEG, half PNG, as a photograph would be, each of its own address.
constexpr int LargePictures = 20;
constexpr PictureSize LargePicture{2048, 1536};

class Stopwatch {
public:
    double Seconds() const { return std::chrono::duration<double>(std::chrono::steady_clock::now() - m_Start).count(); }

private:
    std::chrono::steady_clock::time_point m_Start = std::chrono::steady_clock::now();
};

/// A more-games feed whose tiles show large pictures from this server.
void ServeLargePictures(LoopbackServer& server) {
    const Bitmap photograph = Photograph(LargePicture.width, LargePicture.height);
    const std::string jpeg = photograph.EncodeJpeg(), png = photograph.EncodePng();
    std::cerr << fmt::format("marigold-bench: pictures of {} KiB (JPEG) and {} KiB (PNG)\n", jpeg.size() >> 10,
                             png.size() >> 10);
    server.Answer("/large.jpg", {.body = jpeg});
    server.Answer("/large.png", {.body = png});
    std::string slots;
    for (int slot = 0; slot < LargePictures; ++slot) {
        slots += fmt::format(R"({}{{"slotid": "s{}", "adurl": "com.game{}", "updatetime": 1, "active": true, )"
                             R"("imgurl": "{}"}})",
                             slot == 0 ? "" : ",", slot, slot,
                             server.Url(fmt::format("/large.{}?{}", slot % 2 ? "png" : "jpg", slot)));
    }
    server.Answer("/ad/71.json", {.body = fmt::format(R"({{"slots": [{}]}})", slots)});
    Settings::Set("advertHost", server.Url());
}

/// One launch and one endless run, which all the benchmarks share.
class Game {
public:
    Game() : m_Engine({.dataFolder = m_Folder.Path(), .seed = 1}) {
        m_Driver.Play("give regular\ngive ArcticUnlocked 1\ngive AztecUnlocked 1\ngive SpookyTownUnlocked 1");
        // Making the server's pictures is no part of the launch.
        const Stopwatch serving;
        ServeLargePictures(m_Server);
        const double servingSeconds = serving.Seconds();
        GameScenes::Launch({});
        LoadInRealTime();
        m_LaunchSeconds = m_SinceLaunch.Seconds() - servingSeconds;
        // Opening the page, and drawing it first, are not what is timed: the pictures start to arrive a while after
        // the main menu shows.
        m_Driver.Play("tap MoreGamesButton\nwait 0.2");
        Engine::Draw();
        const Stopwatch filling;
        m_MoreGamesFrames = FramesUntilTilesHavePictures();
        m_MoreGamesSeconds = filling.Seconds();
        m_Driver.Play("tap back\ntap PLAY\nuntil playerState = Running");
    }

    double LaunchSeconds() const { return m_LaunchSeconds; }
    const std::vector<double>& MoreGamesFrames() const { return m_MoreGamesFrames; }
    double MoreGamesSeconds() const { return m_MoreGamesSeconds; }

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
    /// In real time, each frame drawn, until every tile has its picture.
    static std::vector<double> FramesUntilTilesHavePictures() {
        constexpr double LongestWait = 120;
        const auto& tiles = NMenuManager::Manager->m_MoreGames->Adverts();
        const auto isComplete = [&] {
            return tiles.size() == LargePictures && std::ranges::none_of(tiles, &QLHouseAd::NeedsImage);
        };
        std::vector<double> seconds;
        for (const Stopwatch waiting; !isComplete();) {
            if (waiting.Seconds() > LongestWait) throw std::runtime_error("The tiles' pictures did not arrive");
            const Stopwatch frame;
            Engine::RunFrame();
            Engine::Draw();
            seconds.push_back(frame.Seconds());
            std::this_thread::sleep_for(std::chrono::duration<double>(Engine::FrameTime - seconds.back()));
        }
        return seconds;
    }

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
    LoopbackServer m_Server;
    double m_LaunchSeconds = 0;
    std::vector<double> m_MoreGamesFrames;
    double m_MoreGamesSeconds = 0;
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
    Register("MoreGamesPictures", 1, [&](benchmark::State& state) {
        for (auto _ : state) state.SetIterationTime(std::ranges::max(game.MoreGamesFrames()));
        ReportSpread(state, game.MoreGamesFrames());
        // How soon the page fills, in its own frames and in seconds.
        state.counters["frames"] = static_cast<double>(game.MoreGamesFrames().size());
        state.counters["fill_s"] = game.MoreGamesSeconds();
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
