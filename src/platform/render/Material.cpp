/*
 * Ties property names to the material's fields by plain comparison, so a name that fits none
 * changes nothing and reads back as a null texture.
 */
#include "platform/render/Material.h"

void Material::SetColor(std::string_view name, Color color) {
    if (name == "_Color") mainColor = color;
    if (name == "_EmissionColor") emissionColor = color;
}

void Material::SetTexture(std::string_view name, TexturePtr texture) {
    if (name == "_MainTex") mainTexture = texture;
    if (name == "_EmissionMap") emissionMap = texture;
}

TexturePtr Material::GetTexture(std::string_view name) const {
    if (name == "_MainTex") return mainTexture;
    return name == "_EmissionMap" ? emissionMap : nullptr;
}

void Material::SetVector(std::string_view name, Vec4 vector) {
    // "_MainTex" reaches the scale and offset here but the picture in SetTexture.
    if (name == "_MainTex") mainScaleOffset = vector;
    if (name == "_EmissionMapScaleOffset") emissionScaleOffset = vector;
}
