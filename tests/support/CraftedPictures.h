#pragma once

#include <string>

#include "platform/render/Bitmap.h"

/// A JPEG of 16 by 16 whose frame header is made to declare `side` by `side`, behind a fill byte. Walking the segments
/// by their lengths misreads the fill byte as a marker and lands some 50 KB further on, where a second, small frame
/// header waits after the picture's end.
inline std::string CraftedJpeg(int side = 16000) {
    const std::string plain = Bitmap(16, 16, {200, 40, 40, 255}).EncodeJpeg();
    std::string crafted = plain.substr(0, 2) + '\xff' + plain.substr(2);
    const auto frame = crafted.find("\xff\xc0");
    const std::string declared{static_cast<char>(side >> 8), static_cast<char>(side & 0xff)};
    for (const size_t at : {frame + 5, frame + 7}) crafted.replace(at, 2, declared);
    const size_t misread = 4 + (static_cast<unsigned char>(crafted[4]) << 8 | static_cast<unsigned char>(crafted[5]));
    crafted.resize(misread, '\0');
    return crafted + std::string("\xff\xc0\x00\x11\x08\x00\x10\x00\x10\x03\x01\x22\x00\x02\x11\x01\x03\x11\x01", 19);
}
