#pragma once

#include <span>
#include <string>
#include <string_view>

#include "platform/core/DateTime.h"
#include "platform/core/Math.h"

class SceneObject;
class Template;
struct Material;

/// The studio's small shared routines: curves, tweens, rounding, texts, dates and simple meshes.
class QLUtility {
public:
    static constexpr float TARGET_DPI = 300;

    /// The point at `t`, clamped to 0..1, of the curve with these control points; zero when there are none.
    static Vec3 Bezier(std::span<const Vec3> curvePoints, float t);

    static void TweenPositionEaseInOut(SceneObject* object, float duration, Vec3 position);
    static void TweenScaleEaseInOut(SceneObject* object, float duration, Vec3 scale);

    /// Drops the fraction, and adds 1 when that was more than a half: 2.5 gives 2, and -2.7 gives -2.
    static int RoundFloatToInt(float value);
    static int RoundUp(float value) { return CeilToInt(value); }
    /// Halves go to the even neighbour; negative `digits` round to tens, hundreds and so on. Throws beyond 15 digits.
    static double Round(double value, int digits);
    /// The largest multiple of `target` that is not above `value`, and 0 below `target`.
    static int RoundToNumber(int value, int target);

    /// Escapes what may not stand in an address; its reserved characters stay.
    static std::string URLEscape(std::string_view url);
    /// Saved profiles depend on exactly this scrambling.
    static std::string ScrambleStringFlip(std::string_view source);
    static std::string ScrambleString(std::string_view source);
    static std::string Md5Sum(std::string_view text);
    static std::string NumberWithCommas(int value);
    /// "Ada Lovelace" becomes "Ada L.", or is cut off when even that is too long.
    static std::string ShortenName(std::string_view name, int length);
    /// Ends every line, the last one too, with a line break.
    static std::string WordWrap(std::string_view text, int width);
    /// How many of the `max` characters from `position` on make a line that ends with a whole word.
    static int BreakLine(std::string_view text, int position, int max);

    /// That weekday's date in the Sunday-to-Saturday week of `source`, so it can lie before it. Sunday is 0.
    static DateTime GetNextOccurringDay(DateTime source, int dayOfWeek);
    /// The first such moment that is not before `source`.
    static DateTime GetNextOccurringDay(DateTime source, int dayOfWeek, TimeSpan timeOfDay);

    /// An upright square that reaches `size` to each side.
    static SceneObject& CreatePlane(float size);
    static SceneObject& CreateBillboardWithMaterial(const Material& material, float size);
    /// None, with an error logged, when that fails.
    static SceneObject* CreatePlaneWithTexture(const std::string& textureName);
    static SceneObject& Instantiate(const Template& recipe);

    /// Scales a distance in pixels to what it would be at TARGET_DPI.
    static float TouchInputModifier();
    static constexpr bool IsIOSDeviceGash() { return false; }
    static constexpr bool IsIOSDeviceRetina5Inch() { return false; }
    static constexpr bool IsIOSDeviceIPad() { return false; }
};

namespace QLSharedScripts {

/// The routines as the scripts shared between games know them: without tweens, and with another escaping.
class Utility : public QLUtility {
public:
    static void TweenPositionEaseInOut(SceneObject* /*object*/, float /*duration*/, Vec3 /*position*/) {}
    static void TweenScaleEaseInOut(SceneObject* /*object*/, float /*duration*/, Vec3 /*scale*/) {}
    /// Escapes each piece between slashes as a form value; a leading "http://" stays.
    static std::string URLEscape(std::string_view url);
    static constexpr bool IsIOSDeviceLowEnd() { return false; }
};

}  // namespace QLSharedScripts
