#include "content/career/SpeechBubble.h"

#include "career/battle/BattleMessage.h"

BattleMessage& AddSpeechBubble(SceneObject& parent, std::string name, Box box, Color accent) {
    using namespace kit;
    constexpr Color paper = Color::Hex(0xFFF7FC);
    constexpr float portraitSize = 124;

    SceneObject& object = Group(Group(parent, std::move(name), box), "BattleMessage");
    auto& bubble = object.Add<BattleMessage>();
    SceneObject& view = Group(object, "cg");
    bubble.cg = view.Add<CanvasGroup>();
    bubble.cg->SetOpen(false);

    Image& balloon = Panel(view, "balloon", {Stretch(portraitSize + 26, 0), Stretch()}, paper, 34);
    balloon.shadow = {theme::night.WithAlpha(0.45f), 14, 6};
    Panel(balloon.Object(), "tail", {Left(-13, 34), Centre(34)}, paper, 5).Object().localRotation =
        FromEuler({0, 0, 45});
    bubble.label = Text(balloon.Object(), "label", {Stretch(28), Stretch(12)}, {.color = theme::panel});
    bubble.icon = Portrait(view, "icon", {Left(0, portraitSize), Centre(portraitSize)}, accent);
    return bubble;
}
