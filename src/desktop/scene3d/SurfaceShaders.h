#pragma once

#include <map>
#include <string>

#include "desktop/gl/ShaderProgram.h"
#include "platform/render/Material.h"
#include "platform/render/View.h"

/// The shaders of the 3D scene. Without a GPU every instruction counts, so each mix of features that a material uses
/// gets a program of its own, compiled when it is first met.
class SurfaceShaders {
public:
    enum class Stage { Surface, Outline, Particles };

    /// Makes the next triangles look as `material` says. Colours come out premultiplied.
    void Use(const Material& material, Stage stage, const View& view, const Mat4& world);

private:
    struct Program {
        explicit Program(const std::string& defines);

        ShaderProgram shader;
        GLint toClip, normalTurn, tint, colorShare, mainPlace, emission, emissionPlace, shade, rim, outlineWidth, cover;
    };

    std::map<unsigned, Program> programs;
};
