#pragma once

#include "platform/render/Material.h"
#include "platform/scene/Component.h"

/// Pushes each change of its two colours into its renderer's own material, so that they can be animated.
class MaterialColorInstance : public Component {
public:
    Color MainColor = Color::White();
    Color EmissionColor = Color::Black();

private:
    void Start() override;
    void Push(std::string_view property, Color color, Color& old);

    std::shared_ptr<Material> mat;
    Color oldMain;
    Color oldEmission;
};
