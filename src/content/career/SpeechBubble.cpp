/*
 * Builds a speech bubble from a portrait, a balloon and a tail, mirrored by the chosen side, and
 * gives its parts to BattleMessage. The bubble starts closed and has no text yet.
 */
#include "content/career/SpeechBubble.h"

#include "career/battle/BattleMessage.h"

BattleMessage& AddSpeechBubble(SceneObject& parent, std::string name, Box box, Align side) {
    using namespace kit;
    constexpr Color paper = Color::Hex(0xFFF7FC);
    constexpr float portraitSize = 124;
    const bool onLeft = side == Align::Start;
    // Left and Right are functions of one type, so a single choice here mirrors both the tail and
    // the portrait.
    const auto near = onLeft ? Left : Right;

    SceneObject& object = Group(Group(parent, std::move(name), box), "BattleMessage");
    auto& bubble = object.Add<BattleMessage>();
    SceneObject& view = Group(object, "cg");
    bubble.cg = view.Add<CanvasGroup>();
    bubble.cg->SetOpen(false);

    // The balloon leaves 124 + 26 = 150 units free on the speaker's side, for the portrait and the
    // tail.
    Image& balloon =
        Panel(view, "balloon", {onLeft ? Stretch(portraitSize + 26, 0) : Stretch(0, portraitSize + 26), Stretch()},
              paper, 34);
    balloon.shadow = {theme::night.WithAlpha(0.45f), 14, 6};
    // A square of 34 turned by 45 degrees reaches about 24 units from its centre, which lies 4
    // inside the balloon. So about 20 units stick out, within the gap of 26.
    Panel(balloon.Object(), "tail", {near(-13, 34), Centre(34)}, paper, 5).Object().localRotation =
        FromEuler({0, 0, 45});
    bubble.label = Text(balloon.Object(), "label", {Stretch(28), Stretch(12)}, {.color = theme::panel});
    bubble.icon = Portrait(view, "icon", {near(0, portraitSize), Centre(portraitSize)}, theme::pink);
    return bubble;
}
