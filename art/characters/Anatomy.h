#pragma once

/// The stock of body parts and clothes from which figures are made, each in the space that `Figure` wants it in.

#include "characters/Figure.h"
#include "props/Ornaments.h"

constexpr Vec3 HeadRadii{0.228f, 0.205f, 0.21f};

/// A bare head.
Mesh Cranium(Colour skin);
/// A pair of eyes, as artwork to stamp.
Mesh EyeArt(Colour iris, bool lashes = false);
/// Shut eyes, which lie under the open ones and show when those close.
Mesh LidArt();
/// `slant` is in degrees: fierce above 0, gentle below.
Mesh BrowArt(Colour colour, float slant);
enum class Mouth { Smile, Grin, Smirk };
Mesh MouthArt(Mouth mouth);

struct Face {
    Colour skin, iris, brows;
    Mouth mouth = Mouth::Grin;
    bool lashes = false;
    float browSlant = -6;
};

/// How far hair or a hat comes down from the crown, in degrees.
struct Hairline {
    float front, side, back;
    /// How much further every other lock reaches.
    float fringe = 0;
};

/// A shell over the head, `puff` times its size.
Mesh Scalp(Colour colour, Hairline line, float puff = 1.1f);
/// A scalp with streaks.
Mesh Hair(Colour colour, Hairline line, float puff = 1.1f);

/// A limb with rounded ends that hangs from the origin.
Mesh Limb(float topRadius, float bottomRadius, float length, Colour colour);
/// A sleeve, cuff or trouser leg between two depths below a joint.
Mesh Cuff(float radius, float from, float to, Colour colour);
/// At the end of a forearm.
Mesh Hand(Colour colour, float size = 1);
Mesh Shoe(Colour upper, Colour sole);
/// A broad foot with three claws.
Mesh Paw(Colour colour, Colour claws);
Mesh Chest(Colour colour, float girth = 1);
Mesh Pelvis(Colour colour, float girth = 1);
Mesh Belt(Colour strap, Colour buckle, float girth = 1);
/// The two shoulder straps of a pack.
Mesh Straps(Colour colour);

struct Outfit {
    Colour top, sleeves, forearms, bottom, shins, shoes, soles = Hue::White;
};

/// A bald person in plain clothes, to be dressed further.
Figure Person(const Face& face, const Outfit& outfit);
