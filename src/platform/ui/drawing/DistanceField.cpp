#include "platform/ui/drawing/DistanceField.h"

#include "platform/core/Math.h"

namespace {

constexpr float Far = 1e6f;

/// Lowers each of `count` squared distances to the least that any other in its line offers: the lower envelope of the
/// parabolas that stand on them.
void SpreadAlongLine(float* values, int count, int stride) {
    struct Parabola {
        float at, height, from;
    };
    std::vector<Parabola> envelope;
    envelope.reserve(count);
    for (int i = 0; i < count; ++i) {
        Parabola next{static_cast<float>(i), values[i * stride], -Far};
        while (!envelope.empty()) {
            const Parabola& last = envelope.back();
            next.from = ((next.height - last.height) / (next.at - last.at) + next.at + last.at) / 2;
            if (next.from > last.from) break;
            envelope.pop_back();
            next.from = -Far;
        }
        envelope.push_back(next);
    }
    size_t lowest = 0;
    for (int i = 0; i < count; ++i) {
        const auto at = static_cast<float>(i);
        while (lowest + 1 < envelope.size() && envelope[lowest + 1].from < at) ++lowest;
        values[i * stride] = envelope[lowest].height + (at - envelope[lowest].at) * (at - envelope[lowest].at);
    }
}

/// For each pixel, the squared distance to what is covered, or to what is not.
std::vector<float> SquaredDistances(const Bitmap& coverage, bool toCovered) {
    const int width = coverage.Width(), height = coverage.Height();
    std::vector<float> distances(static_cast<size_t>(width) * height);
    for (size_t i = 0; i < distances.size(); ++i) {
        const float share = (toCovered ? coverage.Data()[i].a : 255 - coverage.Data()[i].a) / 255.0f;
        // A pixel that the edge runs through says by its share how far off that edge is.
        const float gap = std::max(0.5f - share, 0.0f);
        distances[i] = share == 0 ? Far : gap * gap;
    }
    for (int x = 0; x < width; ++x) SpreadAlongLine(&distances[x], height, width);
    for (int y = 0; y < height; ++y) SpreadAlongLine(&distances[static_cast<size_t>(y) * width], width, 1);
    return distances;
}

}  // namespace

Bitmap HalfSizeDistanceField(const Bitmap& coverage, float reach) {
    const std::vector<float> toInside = SquaredDistances(coverage, true), toOutside = SquaredDistances(coverage, false);
    const auto depthAt = [&](int x, int y) {
        const size_t i = static_cast<size_t>(y) * coverage.Width() + x;
        return std::sqrt(toOutside[i]) - std::sqrt(toInside[i]);
    };
    Bitmap field(coverage.Width() / 2, coverage.Height() / 2);
    for (int y = 0; y < field.Height(); ++y) {
        for (int x = 0; x < field.Width(); ++x) {
            const float sum = depthAt(2 * x, 2 * y) + depthAt(2 * x + 1, 2 * y) + depthAt(2 * x, 2 * y + 1) +
                              depthAt(2 * x + 1, 2 * y + 1);
            field.At(x, y) = Pixel::From(Colour::White.WithAlpha(0.5f + sum / 4 / (2 * reach)));
        }
    }
    return field;
}
