// Draws the game's SVG icon as PNGs of the sizes that desktops look for: Icon SVG FOLDER SIZE...
// Each lands in FOLDER/<size>x<size>/apps/marigold-run.png.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/render/Bitmap.h"
#include "platform/storage/Files.h"

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s SVG FOLDER SIZE...\n", argv[0]);
        return EXIT_FAILURE;
    }
    const std::optional<std::string> svg = Files::Read(argv[1]);
    for (int i = 3; i < argc; ++i) {
        const int size = std::atoi(argv[i]);
        const std::optional<Bitmap> icon = svg && size > 0 ? Bitmap::FromSvg(*svg, size, size) : std::nullopt;
        const std::string side = std::to_string(size) + "x" + std::to_string(size);
        if (!icon ||
            !Files::Write(std::filesystem::path(argv[2]) / side / "apps" / "marigold-run.png", icon->EncodePng())) {
            std::fprintf(stderr, "%s: cannot draw %s at %s pixels\n", argv[0], argv[1], argv[i]);
            return EXIT_FAILURE;
        }
    }
    return EXIT_SUCCESS;
}
