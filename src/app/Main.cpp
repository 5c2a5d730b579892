#include <cerrno>
#include <cstdio>
#include <cstring>

#include <unistd.h>

#include "app/CommandLine.h"
#include "app/scenes/GameScenes.h"

namespace {

/// Why the save could not be kept in `folder`, which is made when missing; none when it can.
std::optional<std::string> DataFolderFault(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) return error.message();
    if (access(folder.c_str(), W_OK) != 0) return std::strerror(errno);
    return std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
    CommandLine line = CommandLine::Parse(argc, argv, "Marigold run: a three-lane endless runner.");
    line.engine.windowed = true;
    // Better no game than one whose progress is silently thrown away.
    if (const auto fault = DataFolderFault(line.engine.dataFolder)) {
        std::fprintf(stderr,
                     "marigold-run: the save cannot be kept in \"%s\" (%s). Name another folder with --data-dir.\n",
                     line.engine.dataFolder.c_str(), fault->c_str());
        return EXIT_FAILURE;
    }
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
