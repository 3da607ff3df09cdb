#pragma once

#include <string>

#include "foundation/scenes/SceneSingleton.h"
#include "platform/math/Color.h"
#include "platform/scene/ObjectTemplate.h"

/// How the characters of a floating number are painted.
struct FontMaterial {
    Color color;
    Color outlineColor = Color::Black();
    float outline = 0;
};

/// Sends up the numbers that float from a tap or a hyper chat.
class ScoreTextManager : public SceneSingleton<ScoreTextManager> {
public:
    static constexpr float baseFontSize = 80;
    static constexpr float hyperChatFontSize = 180;

    /// Its root carries a widget and a `ScoreTextUI`.
    ObjectTemplate scoreTextTemplate;
    Ref<SceneObject> scoreUIRoot;
    FontMaterial baseMaterial;
    FontMaterial hyperChatMaterial;
    /// The numbers in flight.
    int createCount = 0;

    /// Shows "+" and `val` at that screen point.
    void Create(float px, float py, const std::string& val, bool isHyperChat);
    void Remove(SceneObject& number);
};
