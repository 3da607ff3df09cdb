/*
 * Builds a GLSL program for each mix of features and feeds it a material. `Use` turns the material
 * and the stage into flags, packs them into a key, compiles the program if the key is new, and
 * then sets matrices, colours and textures. The flags reach the GLSL as `#define` lines, so a
 * feature that is off costs nothing when drawing. The program stays current for the draw call that
 * has to follow.
 */
#include "desktop/scene3d/SurfaceShaders.h"

#include <fmt/format.h>

#include <array>

#include "desktop/gl/GpuTexture.h"
#include "platform/render/Lighting.h"

namespace {

// Does as much as it can per vertex. Soft light is finished here, while toon light is passed on as
// `tones`: how far each dot product lies past its start, in widths of the edge. With a start of
// 0.1 and an edge of 0.05, a dot product of 0.125 gives 0.5, which is half lit. A `glow` of 1
// cancels soft light, shade and rim. Blended colours are multiplied by their alpha here.
constexpr std::string_view vertexSource = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 color;
layout(location = 4) in float glow;
layout(location = 5) in float outline;
uniform mat4 toClip;
uniform mat3 normalTurn;
uniform vec4 tint, mainPlace, emissionPlace;
uniform float colorShare, outlineWidth, cover;
out vec4 base;
#if TOON
out vec3 tones;
#endif
#if TEXTURE
out vec2 mainUv;
#endif
#if EMISSION_MAP
out vec2 emissionUv;
#endif

void main() {
#if OUTLINE
    gl_Position = toClip * vec4(position + normal * outline * outlineWidth, 1.0);
    // A lining has no outline and lies in the very surface that it lines, so its back must lose the depth test.
    gl_Position.z += 0.0002;
#else
    gl_Position = toClip * vec4(position, 1.0);
#endif
    base = vec4(mix(vec3(1.0), color.rgb, colorShare), color.a) * tint;
#if PARTICLES
    // A glowing particle adds its light and covers nothing.
    base = vec4(base.rgb * base.a, base.a * (1.0 - glow));
#elif BLENDED
    base = vec4(base.rgb * base.a, base.a * cover);
#endif
#if SOFT
    vec3 n = normalize(normalTurn * normal);
    base.rgb *= mix(mix(GROUND, SKY, n.y * 0.5 + 0.5) + KEY * max(dot(n, TO_KEY), 0.0), vec3(1.0), glow);
#elif TOON
    vec3 n = normalize(normalTurn * normal);
    tones = vec3((vec2(dot(n, TO_TOON_LIGHT), dot(n, TO_RIM_LIGHT)) - TONE_STARTS) / TOON_EDGE, 1.0 - glow);
#endif
#if TEXTURE
    mainUv = uv * mainPlace.xy + mainPlace.zw;
#endif
#if EMISSION_MAP
    emissionUv = uv * emissionPlace.xy + emissionPlace.zw;
#endif
})";

// `base` arrives premultiplied when blended, so the main texture must be premultiplied too for the
// product to stay so. The rim is scaled by alpha for the same reason. An opaque pixel gets its
// alpha of 1 before the plain emission is added, which therefore counts in full.
constexpr std::string_view fragmentSource = R"(
uniform sampler2D mainTexture, emissionMap;
uniform vec3 emission, shade, rim;
in vec4 base;
#if TOON
in vec3 tones;
#endif
#if TEXTURE
in vec2 mainUv;
#endif
#if EMISSION_MAP
in vec2 emissionUv;
#endif
out vec4 pixel;

void main() {
    pixel = base;
#if TEXTURE
    pixel *= texture(mainTexture, mainUv);
#endif
#if TOON
    vec2 lit = clamp(tones.xy, 0.0, 1.0);
    pixel.rgb = pixel.rgb * mix(vec3(1.0), shade, (1.0 - lit.x) * tones.z) + rim * (lit.y * tones.z * pixel.a);
#endif
#if !BLENDED
    pixel.a = 1.0;
#endif
#if EMISSION_MAP
    pixel.rgb += emission * texture(emissionMap, emissionUv).rgb;
#elif EMISSION
    pixel.rgb += emission * pixel.a;
#endif
})";

struct Feature {
    std::string_view name;
    bool on;
};

using Features = std::array<Feature, 8>;

// An outline drops light, texture and emission, so materials that differ just in those share one
// outline program. The order of the array fixes the bits of the key in `Use`.
Features FeaturesOf(const Material& material, SurfaceShaders::Stage stage) {
    const bool outline = stage == SurfaceShaders::Stage::Outline;
    // The alpha is evened out first, so that black counts as no emission whatever its alpha is.
    const bool emits = !outline && material.emissionColor.WithAlpha(1) != Color::Black();
    return {{{"OUTLINE", outline},
             {"PARTICLES", stage == SurfaceShaders::Stage::Particles},
             {"BLENDED", material.blending != Blending::Opaque},
             {"SOFT", !outline && material.shading == Shading::Soft},
             {"TOON", !outline && material.shading == Shading::Toon},
             {"TEXTURE", !outline && material.mainTexture},
             {"EMISSION", emits},
             {"EMISSION_MAP", emits && material.emissionMap}}};
}

std::string Defines(const Features& features) {
    using namespace lighting;
    // fmt may write a whole float such as 1 without a point, which GLSL would read as an int; the
    // constructors around the numbers turn it back into a float.
    std::string text =
        fmt::format("#define TONE_STARTS vec2({}, {})\n#define TOON_EDGE float({})\n", shadeBelow, rimAbove, toonEdge);
    for (const auto& [name, v] : {std::pair{"GROUND", ground},
                                  {"SKY", sky},
                                  {"KEY", key},
                                  {"TO_KEY", toKey},
                                  {"TO_TOON_LIGHT", toToonLight},
                                  {"TO_RIM_LIGHT", toRimLight}}) {
        text += fmt::format("#define {} vec3({}, {}, {})\n", name, v.x, v.y, v.z);
    }
    // Flags that are off are written too, as 0, because GLSL, unlike C, doesn't take an undefined
    // name in `#if` for 0.
    for (const auto& [name, on] : features) text += fmt::format("#define {} {:d}\n", name, on);
    return text;
}

void SetRgb(GLint uniform, Color color, float strength = 1) {
    glUniform3f(uniform, color.r * strength, color.g * strength, color.b * strength);
}

void BindTexture(GLenum unit, const Texture& texture, GLint placeUniform, Vec4 place) {
    glActiveTexture(unit);
    const GpuTexture& gpu = GpuTexture::Of(texture);
    glBindTexture(GL_TEXTURE_2D, gpu.name);
    if (!gpu.bottomUp) place = {place.x, -place.y, place.z, 1 - place.w};
    glUniform4fv(placeUniform, 1, &place.x);
    glActiveTexture(GL_TEXTURE0);
}

}  // namespace

// A uniform that this mix of features doesn't use has the location -1, which GL ignores when it is
// set. That lets `Use` set nearly all of them without asking.
SurfaceShaders::Program::Program(const std::string& defines)
    : shader(vertexSource, fragmentSource, defines),
      toClip(shader.Uniform("toClip")),
      normalTurn(shader.Uniform("normalTurn")),
      tint(shader.Uniform("tint")),
      colorShare(shader.Uniform("colorShare")),
      mainPlace(shader.Uniform("mainPlace")),
      emission(shader.Uniform("emission")),
      emissionPlace(shader.Uniform("emissionPlace")),
      shade(shader.Uniform("shade")),
      rim(shader.Uniform("rim")),
      outlineWidth(shader.Uniform("outlineWidth")),
      cover(shader.Uniform("cover")) {
    // `glUniform` acts on the program in use. A sampler's unit is stored in the program, so once
    // is enough, and `mainTexture` stays at its initial unit 0.
    shader.Use();
    glUniform1i(shader.Uniform("emissionMap"), 1);
}

void SurfaceShaders::Use(const Material& material, Stage stage, const View& view, const Mat4& world) {
    const Features features = FeaturesOf(material, stage);
    unsigned key = 0;
    // The first feature ends up in the highest bit: an opaque toon surface with a texture gives
    // 00001100, or 12.
    for (const Feature& feature : features) key = key << 1 | feature.on;
    if (!programs.contains(key)) programs.try_emplace(key, Defines(features));
    const Program& program = programs.at(key);
    program.shader.Use();

    const Mat4 toClip = view.viewProjection * world;
    // Toon normals are turned into the camera's space, so that light moves along with the camera;
    // soft light stays fixed in the world.
    const glm::mat3 normalTurn(material.shading == Shading::Toon ? view.viewMatrix * world : world);
    const Color tint = stage == Stage::Outline ? material.mainColor * material.outlineColor : material.mainColor;
    glUniformMatrix4fv(program.toClip, 1, GL_FALSE, &toClip[0].x);
    glUniformMatrix3fv(program.normalTurn, 1, GL_FALSE, &normalTurn[0].x);
    glUniform4f(program.tint, tint.r, tint.g, tint.b, tint.a);
    glUniform1f(program.colorShare, material.vertexColorShare);
    glUniform1f(program.outlineWidth, material.outlineWidth);
    // A cover of 0 leaves the source alpha at 0, so under premultiplied blending the colour is
    // added and nothing behind it is dimmed.
    glUniform1f(program.cover, material.blending == Blending::Additive ? 0 : 1);
    SetRgb(program.emission, material.emissionColor);
    SetRgb(program.shade, material.shadeColor);
    SetRgb(program.rim, material.rimColor, material.rimColor.a);
    // The location exists just where the TEXTURE feature was on, and that needs a texture, so this
    // check also guards the dereference. The emission map below works the same way.
    if (program.mainPlace >= 0)
        BindTexture(GL_TEXTURE0, *material.mainTexture, program.mainPlace, material.mainScaleOffset);
    if (program.emissionPlace >= 0)
        BindTexture(GL_TEXTURE1, *material.emissionMap, program.emissionPlace, material.emissionScaleOffset);
}
