/*
 * Builds a shader program from its two source files on first use and sets its uniforms by name.
 * Use links when there is no id yet, then makes the program current. The Set overloads look the
 * location up in this program but write to the current one, so Use must come before them.
 */
#include "platform/render/GlProgram.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include "platform/storage/Resources.h"

namespace {

constexpr GLsizei LongestMessage = 2048;
constexpr std::string_view IncludeStart = "#include \"";

std::string ReadSource(const std::string& path) {
    const auto text = Resources::Read(path);
    if (!text) throw std::runtime_error(fmt::format("\"{}\" is missing", path));
    if (!text->starts_with(IncludeStart)) return *text;
    const size_t nameEnd = text->find('"', IncludeStart.size());
    const std::string included = text->substr(IncludeStart.size(), nameEnd - IncludeStart.size());
    return fmt::format("{}#line 1\n{}", ReadSource(fmt::format("shaders/{}", included)), text->substr(nameEnd + 1));
}

void AttachShader(GLuint program, GLenum stage, const std::string& path, const std::string& defines) {
    // The version has to be the first line of a shader, so the defines can only follow it.
    const std::string source =
        fmt::format("#version 300 es\nprecision highp float;\n{}\n#line 1\n{}", defines, ReadSource(path));
    const char* text = source.c_str();

    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    char message[LongestMessage] = "";
    glGetShaderInfoLog(shader, LongestMessage, nullptr, message);
    glAttachShader(program, shader);
    // Only marks the shader for deletion; it lives on while it is attached to the program.
    glDeleteShader(shader);
    if (!compiled) throw std::runtime_error(fmt::format("\"{}\" does not compile: {}", path, message));
}

}  // namespace

GlProgram::GlProgram(std::string name, std::string defines) : m_Name(std::move(name)), m_Defines(std::move(defines)) {}

void GlProgram::Use() {
    if (m_Id == 0) Link();
    glUseProgram(m_Id);
}

void GlProgram::Link() {
    const GLuint program = glCreateProgram();
    AttachShader(program, GL_VERTEX_SHADER, fmt::format("shaders/{}.vert", m_Name), m_Defines);
    AttachShader(program, GL_FRAGMENT_SHADER, fmt::format("shaders/{}.frag", m_Name), m_Defines);
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        char message[LongestMessage] = "";
        glGetProgramInfoLog(program, LongestMessage, nullptr, message);
        throw std::runtime_error(fmt::format("The shaders \"{}\" do not link: {}", m_Name, message));
    }
    // Set only after success, so a failed link leaves 0 and the next Use tries again.
    m_Id = program;
}

int GlProgram::Location(std::string_view uniform) {
    if (const auto known = m_Locations.find(uniform); known != m_Locations.end()) return known->second;
    const std::string name(uniform);
    // The name is copied because OpenGL needs a terminated string. A uniform that the program
    // lacks gives -1, which is kept like any other location and which glUniform ignores.
    return m_Locations[name] = glGetUniformLocation(m_Id, name.c_str());
}

void GlProgram::Set(std::string_view uniform, int value) {
    glUniform1i(Location(uniform), value);
}

void GlProgram::Set(std::string_view uniform, float value) {
    glUniform1f(Location(uniform), value);
}

void GlProgram::Set(std::string_view uniform, Vec2 value) {
    glUniform2fv(Location(uniform), 1, &value.x);
}

void GlProgram::Set(std::string_view uniform, Vec3 value) {
    glUniform3fv(Location(uniform), 1, &value.x);
}

void GlProgram::Set(std::string_view uniform, Vec4 value) {
    glUniform4fv(Location(uniform), 1, &value.x);
}

void GlProgram::Set(std::string_view uniform, const Mat4& value) {
    // Not transposed, as the matrix is already stored column by column.
    glUniformMatrix4fv(Location(uniform), 1, GL_FALSE, &value[0][0]);
}
