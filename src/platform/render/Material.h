#pragma once

#include <string_view>

#include "platform/math/Color.h"
#include "platform/math/Math.h"
#include "platform/render/Texture.h"

enum class Shading {
    /// Gentle light from above and in front, for rooms and furniture.
    Soft,
    /// Two tones and a rim light, lit from beside the viewer wherever the camera stands.
    Toon,
    Unlit,
};

enum class Blending { Opaque, Translucent, Additive };

/// How a surface looks. Its colour is the product of `mainColor`, the vertex colour and the main texture.
struct Material {
    Shading shading = Shading::Soft;
    Blending blending = Blending::Opaque;
    Color mainColor;
    /// At 0 the mesh's own colours are ignored, as on a silhouette. Their alpha always counts.
    float vertexColorShare = 1;
    TexturePtr mainTexture;
    /// Scale in x and y, offset in z and w.
    Vec4 mainScaleOffset{1, 1, 0, 0};

    /// Added after lighting, through the emission map when there is one.
    Color emissionColor = Color::Black();
    TexturePtr emissionMap;
    Vec4 emissionScaleOffset{1, 1, 0, 0};

    /// Toon: multiplies the side that faces away from the light.
    Color shadeColor = Color::Hex(0xD2BEE6);
    /// Toon: added along the edge, as strongly as its alpha says.
    Color rimColor = Color::Hex(0x9BE8FF, 0.3f);
    /// In world units. An outline draws the slot's triangles a second time.
    float outlineWidth = 0;
    /// Multiplies the surface's colour, so each part is outlined in a dark shade of itself.
    Color outlineColor = Color::Hex(0x5A4070);

    bool doubleSided = false;
    /// Translucent: only the surface nearest the camera shows, as on a ghost.
    bool hidesOwnInside = false;
    /// Lower is drawn earlier among the opaque, or among the blended.
    int order = 0;

    // The same properties by name: the colours "_Color" and "_EmissionColor", the textures "_MainTex" and
    // "_EmissionMap", and the scale-and-offset vectors "_MainTex" and "_EmissionMapScaleOffset". Other names do
    // nothing.

    void SetColor(std::string_view name, Color color);
    void SetTexture(std::string_view name, TexturePtr texture);
    TexturePtr GetTexture(std::string_view name) const;
    void SetVector(std::string_view name, Vec4 vector);
    void SetMainTextureOffset(Vec2 offset) { mainScaleOffset = {mainScaleOffset.x, mainScaleOffset.y, offset}; }
};

using MaterialPtr = std::shared_ptr<const Material>;

inline MaterialPtr MakeMaterial(Material material = {}) {
    return std::make_shared<Material>(std::move(material));
}
