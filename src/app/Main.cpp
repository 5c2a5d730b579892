#include <cstdio>

#include "app/CommandLine.h"
#include "app/scenes/GameScenes.h"

int main(int argc, char** argv) {
    CommandLine line = CommandLine::Parse(argc, argv, "Marigold run: a three-lane endless runner.");
    line.engine.windowed = true;
    try {
        Engine engine(line.engine);
        GameScenes::Launch(line);
        engine.RunInWindow();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "marigold-run: %s\n", error.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
