/*
 * Lays pictures of equal size into a grid, row by row, writes a caption on each and saves the
 * sheet as PNG. Add finds the place from the picture's own size, so that must be the cell size
 * given to the constructor.
 */
#include "Sheet.h"

#include <SDL_image.h>
#include <SDL_ttf.h>

#include "platform/storage/Resources.h"

namespace {

constexpr int LabelSize = 14;
constexpr SDL_Color Ink{255, 255, 255, 255}, Paper{30, 34, 52, 255};

// Turns a failed SDL call into an exception and frees the surface with its last owner.
std::shared_ptr<SDL_Surface> Own(SDL_Surface* surface) {
    if (!surface) throw std::runtime_error(SDL_GetError());
    return {surface, SDL_FreeSurface};
}

TTF_Font* LabelFont() {
    static TTF_Font* font =
        TTF_Init() == 0 ? TTF_OpenFont(Resources::Locate("fonts/Main.otf").value().c_str(), LabelSize) : nullptr;
    return font;
}

}  // namespace

// The rows are rounded up: 10 cells in 4 columns need 3.
Sheet::Sheet(int cells, int columns, int cellWidth, int cellHeight)
    : m_Surface(Own(SDL_CreateRGBSurfaceWithFormat(0, columns * cellWidth, (cells + columns - 1) / columns * cellHeight,
                                                   32, SDL_PIXELFORMAT_RGB888))),
      m_Columns(columns) {}

void Sheet::Add(Picture picture, const std::string& label) {
    SDL_Rect place{m_Filled % m_Columns * picture.width, m_Filled / m_Columns * picture.height};
    ++m_Filled;
    // The surface borrows the picture's pixels without a copy, so `picture` must outlive it.
    const auto cell = Own(SDL_CreateRGBSurfaceWithFormatFrom(picture.pixels.data(), picture.width, picture.height, 32,
                                                             picture.width * 4, SDL_PIXELFORMAT_RGBA32));
    const auto caption = Own(TTF_RenderUTF8_Shaded(LabelFont(), label.c_str(), Ink, Paper));
    SDL_BlitSurface(caption.get(), nullptr, cell.get(), nullptr);
    SDL_BlitSurface(cell.get(), nullptr, m_Surface.get(), &place);
}

void Sheet::Save(const std::string& file) const {
    if (IMG_SavePNG(m_Surface.get(), file.c_str()) != 0) throw std::runtime_error(SDL_GetError());
}
