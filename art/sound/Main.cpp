/*
 * Bakes the menu sounds, the run sounds and the music into the folder named on the command line.
 * One Band serves all three, so the soundfont is loaded once. A standard exception ends the bake
 * with its message and a failure status.
 */
#include <cstdlib>
#include <exception>

#include <fmt/format.h>

#include "sound/Sounds.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        fmt::print(stderr, "Usage: marigold-bake-sounds OUT_DIR\n");
        return EXIT_FAILURE;
    }
    try {
        const SoundFolder folder(argv[1]);
        Band band(MARIGOLD_SOUNDFONT);
        BakeMenuSounds(folder, band);
        BakeRunSounds(folder, band);
        BakeMusic(folder, band);
    } catch (const std::exception& error) {
        fmt::print(stderr, "marigold-bake-sounds: {}\n", error.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
