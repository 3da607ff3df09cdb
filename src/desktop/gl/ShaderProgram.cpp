/*
 * Compiles a vertex and a fragment shader, links them and keeps only the program. Compile errors
 * aren't checked on their own: they make the link fail, and the remarks gathered on the way then
 * go into the exception.
 */
#include "desktop/gl/ShaderProgram.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <string>

#include "desktop/HostError.h"

namespace {

// The zeroed buffer makes an empty log an empty string, and a long one is cut at 1023 characters.
std::string InfoLine(GLuint object, decltype(glGetShaderInfoLog) read) {
    std::array<char, 1024> text{};
    read(object, text.size(), nullptr, text.data());
    std::ranges::replace(text, '\n', ' ');
    return text.data();
}

/// Returns what the compiler had to say.
std::string Attach(GLuint program, GLenum stage, std::string_view defines, std::string_view body) {
    const std::string source = fmt::format("#version 300 es\nprecision highp float;\n{}\n#line 1\n{}", defines, body);
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    std::string remarks = InfoLine(shader, glGetShaderInfoLog);
    // Only marks the shader, which lives on until `DetachShaders` lets go of it.
    glDeleteShader(shader);
    return remarks;
}

/// A linked program doesn't need them, and they hold most of a megabyte.
void DetachShaders(GLuint program) {
    std::array<GLuint, 2> shaders{};
    glGetAttachedShaders(program, shaders.size(), nullptr, shaders.data());
    for (const GLuint shader : shaders) glDetachShader(program, shader);
}

}  // namespace

ShaderProgram::ShaderProgram(std::string_view vertexSource, std::string_view fragmentSource, std::string_view defines)
    : program(glCreateProgram()) {
    std::string remarks = Attach(program, GL_VERTEX_SHADER, defines, vertexSource);
    remarks += Attach(program, GL_FRAGMENT_SHADER, defines, fragmentSource);
    glLinkProgram(program);
    DetachShaders(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked) return;
    remarks += InfoLine(program, glGetProgramInfoLog);
    // The destructor doesn't run when the constructor throws.
    glDeleteProgram(program);
    throw HostError("the graphics driver refused a shader: " + remarks);
}

ShaderProgram::~ShaderProgram() {
    glDeleteProgram(program);
}
