#pragma once

#include <cstdint>
#include <vector>

/// What the renderer has drawn off screen: four bytes a pixel (red, green, blue, straight alpha), the top row first.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
};
