#include "stream/effects/ScoreTextManager.h"

#include "platform/scene/ObjectPool.h"
#include "platform/ui/Label.h"
#include "platform/ui/Widget.h"
#include "stream/effects/ScoreTextUI.h"

void ScoreTextManager::Create(float px, float py, const std::string& val, bool isHyperChat) {
    SceneObject& object = Service<ObjectPool>().Take(scoreTextTemplate);
    ScoreTextUI& number = *object.Get<ScoreTextUI>();
    const FontMaterial& material = isHyperChat ? hyperChatMaterial : baseMaterial;
    Label& label = *number.label;
    label.text = "+" + val;
    label.fontSize = isHyperChat ? hyperChatFontSize : baseFontSize;
    label.color = material.color;
    label.outlineColor = material.outlineColor;
    label.outline = material.outline;

    object.SetParent(*scoreUIRoot, false);
    object.Get<Widget>()->MoveToScreenPoint({px, py});
    number.ShowEffect();
    ++createCount;
}

void ScoreTextManager::Remove(SceneObject& number) {
    if (number.IsActiveSelf()) --createCount;
    Service<ObjectPool>().Return(number);
}
