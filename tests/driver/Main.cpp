/*
 * Plays one script from a file or standard input and tells the outcome by its exit code. The clock
 * is set and the script opened before the engine is made, so a bad time or path ends the run
 * early. An exception from any of these steps becomes one line on standard error.
 */
#include <fstream>
#include <iostream>

#include <CLI/CLI.hpp>

#include "app/CommandLine.h"
#include "app/scenes/GameScenes.h"
#include "driver/Driver.h"
#include "platform/core/Clock.h"

int main(int argc, char** argv) {
    std::string now;
    std::string scriptPath;
    const CommandLine line =
        CommandLine::Parse(argc, argv, "Plays a script against Marigold run, without a display.", [&](CLI::App& app) {
            app.add_option("--now", now, "The local time at the start, as 2026-01-10T12:00:00");
            app.add_option("SCRIPT", scriptPath, "The script, or - for standard input")->required();
        });
    try {
        const auto start = now.empty() ? Clock::Now() : DateTime::Parse(now);
        if (!start) throw std::runtime_error(fmt::format("--now: \"{}\" is not a time like 2026-01-10T12:00:00", now));
        Clock::Replace(*start);

        // For "-" it does not matter whether this opens, as std::cin is read instead.
        std::ifstream file(scriptPath);
        if (scriptPath != "-" && !file) throw std::runtime_error(fmt::format("{} cannot be read", scriptPath));

        const Engine engine(line.engine);
        Driver driver;
        GameScenes::Launch(line);
        driver.Play(scriptPath == "-" ? std::cin : file);
    } catch (const std::exception& error) {
        std::cerr << "marigold-drive: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
