#pragma once

#include <memory>
#include <string>

#include "platform/render/Picture.h"

struct SDL_Surface;

/// A grid of labelled pictures of one size.
class Sheet {
public:
    Sheet(int cells, int columns, int cellWidth, int cellHeight);

    /// Fills the next cell.
    void Add(Picture picture, const std::string& label);
    void Save(const std::string& file) const;

private:
    std::shared_ptr<SDL_Surface> m_Surface;
    int m_Columns;
    int m_Filled = 0;
};
