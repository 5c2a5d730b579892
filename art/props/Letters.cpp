/*
 * Draws characters as rounded pen lines from a table of strokes, then centres and scales them. The
 * catalogue gets A to Z, while '2' and '?' serve direct calls to Glyph.
 */
#include "props/Props.h"

namespace {

/// The pen strokes of each character, apart by spaces. A point is two digits: x from 0 to 6, then y from 0 to 8.
const std::map<char, std::string_view> Strokes{
    {'A', "003860 1252"},
    {'B', "00084857554404 4463614000"},
    {'C', "6748280602204061"},
    {'D', "00083866623000"},
    {'E', "58080050 0444"},
    {'F', "580800 0444"},
    {'G', "57482806022040616444"},
    {'H', "0008 6068 0464"},
    {'I', "3038 1858 1050"},
    {'J', "285852402002"},
    {'K', "0008 5803 2550"},
    {'L', "080050"},
    {'M', "0008336860"},
    {'N', "00086068"},
    {'O', "200206284866624020"},
    {'P', "00084867654303"},
    {'Q', "200206284866624020 4360"},
    {'R', "00084867654404 3460"},
    {'S', "574818070514445351401001"},
    {'T', "0868 3830"},
    {'U', "080220406268"},
    {'V', "083068"},
    {'W', "0810355068"},
    {'X', "0068 0860"},
    {'Y', "083468 3430"},
    {'Z', "08680060"},
    {'2', "07284867650060"},
    {'?', "072848676534 3131"},
};

}  // namespace

Mesh Glyph(char character, float height, Colour colour) {
    constexpr float PenRadius = 0.95f;
    // A character outside the table makes at() throw.
    const std::string_view strokes = Strokes.at(character);
    const auto point = [&](size_t i) { return Vec3(strokes[i] - '0', strokes[i + 1] - '0', 0); };
    Mesh glyph;
    for (size_t i = 0; i + 2 < strokes.size(); i += 2) {
        // At a stroke's last point, the extra step passes the space. In "0868 3830", i goes from 2
        // to 3 and then to 5, where the next stroke begins.
        if (strokes[i + 2] == ' ') {
            ++i;
            continue;
        }
        const Vec3 from = point(i), to = point(i + 2);
        // The added length centres the round ends on the two points, so lines overlap at joints. A
        // doubled point such as "3131" becomes a dot, which has no direction for Along.
        const Mesh line = Capsule(PenRadius, glm::distance(from, to) + 2 * PenRadius, colour, 6).Smooth(80);
        glyph += (from == to ? line : line.Along(to - from)).At((from + to) / 2.0f);
    }
    // The height includes the pen's thickness, as the bounds do.
    return glyph.At(-glyph.Bounds().Centre()).Scale(height / glyph.Bounds().Size().y);
}

void AddLetters(Catalogue& catalogue) {
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        catalogue.push_back(
            {std::string("Letters/") + letter,
             [=] { return Model(Glyph(letter, 0.5f, Hue::White).Gradient(Hue::Yellow, Hue::White).Unlit()); }});
    }
}
