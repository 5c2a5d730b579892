/*
 * Keeps painted pictures in square texture pages and hands out the part of a page where each one
 * lies. Get looks a key up and, on a miss, has Pack frame the painted picture, find it a shelf and
 * paste it there. The pages sit in a deque because shelves and regions point at them, and a deque
 * does not move its elements as it grows at the end. Trim drops all three together, so a Region
 * fetched before it must not be drawn after it.
 */
#include "platform/ui/drawing/Atlas.h"

#include <deque>
#include <unordered_map>

namespace {

constexpr int PageSide = 2048;
constexpr size_t MostPages = 3;
constexpr int ShelfStep = 16;

struct Shelf {
    Texture* page;
    int y, height;
    int usedWidth = 0;
};

std::deque<Texture> pages;
int usedHeight = 0;
std::vector<Shelf> shelves;
std::unordered_map<std::string, Atlas::Region> regions;

/// Repeats the outermost pixels all round, so that filtering never reads a neighbour.
Bitmap WithBorder(const Bitmap& picture) {
    Bitmap framed(picture.Width() + 2, picture.Height() + 2);
    if (picture.IsEmpty()) return framed;
    for (int y = 0; y < framed.Height(); ++y) {
        for (int x = 0; x < framed.Width(); ++x) {
            framed.At(x, y) =
                picture.At(std::clamp(x - 1, 0, picture.Width() - 1), std::clamp(y - 1, 0, picture.Height() - 1));
        }
    }
    return framed;
}

Shelf& ShelfFor(int width, int height) {
    for (Shelf& shelf : shelves) {
        // The upper bound stops low pictures from wasting a high shelf: one of 48 takes framed
        // heights from 22 (22 * 3 / 2 + 16 = 49) to 48, but not 21 (47).
        const bool suits = shelf.height >= height && shelf.height <= height * 3 / 2 + ShelfStep;
        if (suits && shelf.usedWidth + width <= PageSide) return shelf;
    }
    const int shelfHeight = (height + ShelfStep - 1) / ShelfStep * ShelfStep;
    // Trim leaves usedHeight alone; the test for no pages is what resets it.
    if (pages.empty() || usedHeight + shelfHeight > PageSide) {
        pages.emplace_back(PageSide, PageSide);
        usedHeight = 0;
    }
    shelves.push_back({&pages.back(), usedHeight, shelfHeight});
    usedHeight += shelfHeight;
    return shelves.back();
}

Atlas::Region Pack(const Bitmap& picture) {
    Bitmap framed = WithBorder(picture);
    Shelf& shelf = ShelfFor(framed.Width(), framed.Height());
    const int x = std::exchange(shelf.usedWidth, shelf.usedWidth + framed.Width());
    shelf.page->Paste(std::move(framed), x, shelf.y);
    // Skips the border, so the region covers the picture alone.
    const Vec4 uv = Vec4(x + 1, shelf.y + 1, picture.Width(), picture.Height()) / static_cast<float>(PageSide);
    return {shelf.page, {uv.x, uv.y, uv.z, uv.w}};
}

}  // namespace

Atlas::Region Atlas::Region::Part(Rect part) const {
    return {texture,
            {uv.x + part.x * uv.width, uv.y + part.y * uv.height, part.width * uv.width, part.height * uv.height}};
}

Atlas::Region Atlas::Get(const std::string& key, const std::function<Bitmap()>& paint) {
    if (const auto known = regions.find(key); known != regions.end()) return known->second;
    return regions[key] = Pack(paint());
}

void Atlas::Trim() {
    if (pages.size() <= MostPages) return;
    regions.clear();
    shelves.clear();
    pages.clear();
}
