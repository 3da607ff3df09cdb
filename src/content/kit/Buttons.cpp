/*
 * Builds the kit's buttons as small trees of named objects and repaints them. PaintOf turns a tone
 * into four colours, AddButton makes the object that is pressed, and AddBody and AddCaption dress
 * it. SetTone and CaptionOf later find those parts again through the tree, so the names and the
 * nesting used while building are relied on afterwards.
 */
#include "content/kit/Kit.h"

namespace kit {
namespace {

/// The darker rim under a button's face, which makes it look raised.
constexpr float lipHeight = 6;

struct Paint {
    Color top;
    Color bottom;
    Color lip;
    Color ink;
};

Paint PaintOf(Tone tone) {
    switch (tone) {
        case Tone::Primary: return {Color::Hex(0xFF7DB6), Color::Hex(0xF5478F), Color::Hex(0xAE2A66), theme::text};
        case Tone::Accent: return {Color::Hex(0x86EEFF), Color::Hex(0x38CBF2), Color::Hex(0x1C7FA8), theme::night};
        case Tone::Gold: return {Color::Hex(0xFFE48F), Color::Hex(0xFFC03D), Color::Hex(0xB5761B), theme::night};
        case Tone::Danger: return {Color::Hex(0xFF7C86), Color::Hex(0xE8405A), Color::Hex(0x9C2340), theme::text};
        // Leaves the switch for the return below, which is also the fallback for a value that has
        // no case.
        case Tone::Quiet: break;
    }
    return {Color::Hex(0x6A5BBA), Color::Hex(0x54469E), Color::Hex(0x221A46), theme::text};
}

/// The lip and the face of a button; gives the face.
SceneObject& AddBody(SceneObject& button, const Paint& paint, float radius) {
    // The two overlap, offset by the lip's height: on a button 96 high the face covers 0 to 90 and
    // the lip 6 to 96, which leaves 6 of the lip in sight. SetTone looks both up by name.
    Panel(button, "lip", {Stretch(), Stretch(lipHeight, 0)}, paint.lip, radius);
    Image& face = Panel(button, "face", {Stretch(), Stretch(0, lipHeight)}, paint.top, paint.bottom, radius);
    // This gradient goes on the edge's own object, so the one that Panel gave the face stays the
    // face's only gradient.
    Edge(face, Color::White()).Object().Add<Gradient>(Color::White().WithAlpha(0.45f), Color::White().WithAlpha(0));
    return face.Object();
}

Label& AddCaption(SceneObject& face, const ButtonStyle& style, Color ink, float margin) {
    return Caption(face, style.labelName, {Stretch(margin), Stretch(4)}, style.key,
                   {.size = style.textSize, .color = ink, .align = Align::Centre, .icon = style.icon});
}

Button& AddButton(SceneObject& parent, std::string name, Box box) {
    return Group(parent, std::move(name), box).Add<Button>();
}

}  // namespace

Button& ActionButton(SceneObject& parent, std::string name, Box box, const ButtonStyle& style) {
    const Paint paint = PaintOf(style.tone);
    Button& button = AddButton(parent, std::move(name), box);
    AddCaption(AddBody(button.Object(), paint, 28), style, paint.ink, 14);
    // A caption that is too long shrinks: on two lines it would break inside a word.
    CaptionOf(button).wraps = false;
    return button;
}

Button& RoundButton(SceneObject& parent, std::string name, Box box, std::string_view icon, Tone tone) {
    const Paint paint = PaintOf(tone);
    Button& button = AddButton(parent, std::move(name), box);
    // On a square of 88 this leaves 72 by 78, and the lip takes 6 of the height, so the face is a
    // circle of 72.
    SceneObject& body = Group(button.Object(), "body", {Stretch(8), Stretch(5)});
    const Span middle{0.2f, 0, 0.8f, 0};
    Icon(AddBody(body, paint, Image::round), "glyph", {middle, middle}, icon, paint.ink);
    return button;
}

Button& TileButton(SceneObject& parent, std::string name, Box box, std::string_view icon, std::string_view key,
                   Color iconColor) {
    Button& button = AddButton(parent, std::move(name), box);
    Image& plate = Panel(button.Object(), "plate", {}, theme::card.WithAlpha(0.94f), theme::panel.WithAlpha(0.94f));
    Edge(plate, iconColor.WithAlpha(0.35f));
    Icon(plate.Object(), "glyph", {Stretch(), Stretch(10, 36)}, icon, iconColor);
    Caption(plate.Object(), "label", {Stretch(5), Bottom(8, 26)}, key, {.size = 20, .align = Align::Centre});
    return button;
}

Button& TabButton(SceneObject& parent, std::string name, Box box, const ButtonStyle& style,
                  std::function<bool()> isCurrent) {
    const Paint paint = PaintOf(style.tone);
    Button& button = AddButton(parent, std::move(name), box);
    button.showsDisabled = false;
    const Box inside{Stretch(), Stretch(6)};
    Edge(Panel(button.Object(), "plate", inside, theme::well), Color::White().WithAlpha(0.1f));
    // Held as a Ref because the lambda below copies what it captures: through a plain reference it
    // would copy the object itself.
    const Ref<SceneObject> light = Panel(button.Object(), "light", inside, paint.top, paint.bottom).Object();
    // A child of the button and not of the light, so that the caption stays when the light is
    // switched off.
    const Ref<Label> label = AddCaption(button.Object(), style, paint.ink, theme::tightGap);
    button.EveryFrame(Phase::LateUpdate, [=] {
        light->SetActive(isCurrent());
        label->color = light->IsActiveSelf() ? paint.ink : theme::quietText;
    });
    return button;
}

Button& TouchArea(SceneObject& parent, std::string name, Box box) {
    Button& button = AddButton(parent, std::move(name), box);
    button.showsPress = false;
    button.showsDisabled = false;
    return button;
}

// Fits a button whose lip and face lie right under it, as ActionButton builds them; a tile, a tab
// or a touch area has neither.
void SetTone(Button& button, Tone tone) {
    const Paint paint = PaintOf(tone);
    button.Object().Find("lip")->Get<Image>()->color = paint.lip;
    Gradient& face = *button.Object().Find("face")->Get<Gradient>();
    face.from = paint.top;
    face.to = paint.bottom;
    CaptionOf(button).color = paint.ink;
}

// Needs a button with a label somewhere below it, which RoundButton and TouchArea don't build.
Label& CaptionOf(const Button& button) {
    return *Ref(button.Object().GetInChildren<Label>(true));
}

}  // namespace kit
