// Draws the game's SVG icon as PNGs of the sizes that desktops look for: Icon SVG FOLDER SIZE...
// Each lands in FOLDER/<size>x<size>/apps/marigold-run.png.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <SDL.h>
#include <SDL_image.h>

namespace {

bool Draw(const char* svg, const std::filesystem::path& folder, int size) {
    SDL_RWops* stream = SDL_RWFromFile(svg, "rb");
    SDL_Surface* icon = stream ? IMG_LoadSizedSVG_RW(stream, size, size) : nullptr;
    if (stream) SDL_RWclose(stream);
    if (!icon) return false;
    const auto place = folder / (std::to_string(size) + "x" + std::to_string(size)) / "apps";
    std::error_code error;
    std::filesystem::create_directories(place, error);
    const bool saved = !error && IMG_SavePNG(icon, (place / "marigold-run.png").c_str()) == 0;
    SDL_FreeSurface(icon);
    return saved;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s SVG FOLDER SIZE...\n", argv[0]);
        return EXIT_FAILURE;
    }
    for (int i = 3; i < argc; ++i) {
        const int size = std::atoi(argv[i]);
        if (size <= 0 || !Draw(argv[1], argv[2], size)) {
            std::fprintf(stderr, "%s: cannot draw %s at %s pixels: %s\n", argv[0], argv[1], argv[i], SDL_GetError());
            return EXIT_FAILURE;
        }
    }
    return EXIT_SUCCESS;
}
