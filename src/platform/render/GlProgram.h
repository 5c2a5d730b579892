#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/core/Colour.h"
#include "platform/core/Math.h"

/// The shader program made of "shaders/<name>.vert" and "shaders/<name>.frag". The files leave out the version line and
/// the default precision, and may open with one `#include "file"`. It is compiled when first used and lasts as long as
/// the graphics device, so it can be static.
class GlProgram {
public:
    /// `defines` goes in front of both sources, as in "#define TEXTURED\n".
    explicit GlProgram(std::string name, std::string defines = "");

    /// Throws an error with the compiler's message when the sources are missing or wrong.
    void Use();

    /// These set a uniform of the program in use; one that it lacks is ignored.
    void Set(std::string_view uniform, int value);
    void Set(std::string_view uniform, float value);
    void Set(std::string_view uniform, Vec2 value);
    void Set(std::string_view uniform, Vec3 value);
    void Set(std::string_view uniform, Vec4 value);
    void Set(std::string_view uniform, Colour value) { Set(uniform, Vec4(value.r, value.g, value.b, value.a)); }
    void Set(std::string_view uniform, const Mat4& value);

private:
    void Link();
    int Location(std::string_view uniform);

    std::string m_Name;
    std::string m_Defines;
    unsigned m_Id = 0;
    std::map<std::string, int, std::less<>> m_Locations;
};
