#pragma once

#include <GLES3/gl3.h>

#include <string_view>

/// A linked pair of GLSL ES 3.00 shaders. The sources leave out the version and the default precision.
class ShaderProgram {
public:
    /// `defines` goes before both sources. Throws `HostError` when they don't compile.
    ShaderProgram(std::string_view vertexSource, std::string_view fragmentSource, std::string_view defines = "");
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;
    ~ShaderProgram();

    void Use() const { glUseProgram(program); }
    /// A search by name: keep the result.
    GLint Uniform(const char* name) const { return glGetUniformLocation(program, name); }

private:
    GLuint program;
};
