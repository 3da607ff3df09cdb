/*
 * Builds the basic widgets by stacking a few primitives: Group makes an object with a Widget,
 * Panel puts an Image on it, and cards, icons, gauges, fields and badges are put together from
 * those. Labels go through Text, and Caption ties one to a system text.
 */
#include "content/kit/Kit.h"

#include "content/Texts.h"
#include "platform/services/Log.h"
#include "platform/text/Utf8.h"
#include "platform/ui/Fonts.h"

namespace kit {

char32_t IconCharacter(std::string_view icon) {
    // Asking for no icon is not an error; Text relies on this for labels without one.
    if (icon.empty()) return 0;
    // A set high bit means a multi-byte UTF-8 character, so this is an emoji and not a name:
    // U+1F600 starts with the byte 0xF0 and is decoded, while "check" starts with 0x63 and is
    // looked up. Only the first code point counts, so an emoji made of several loses the rest.
    if (icon.front() & 0x80) return utf8::Decode(icon).front();
    const char32_t character = Service<Fonts>().Icon(icon);
    if (!character) Log::Error("no icon is named {}", icon);
    return character;
}

SceneObject& Group(SceneObject& parent, std::string name, Box box) {
    return parent.AddChild(std::move(name)).Add<Widget>(box).Object();
}

GridLayout& Row(SceneObject& parent, std::string name, Box box, float gap) {
    auto& grid = Group(parent, std::move(name), box).Add<GridLayout>();
    grid.columns = 0;
    grid.spacing = Vec2(gap);
    return grid;
}

GridLayout& Column(SceneObject& parent, std::string name, Box box, float height, float gap) {
    // Starts from a row and overrides its column count, leaving the cell's width alone.
    GridLayout& grid = Row(parent, std::move(name), box, gap);
    grid.columns = 1;
    grid.cellSize.y = height;
    return grid;
}

Image& Panel(SceneObject& parent, std::string name, Box box, Color color, float radius) {
    Image& image = Group(parent, std::move(name), box).Add<Image>();
    image.color = color;
    image.radius = radius;
    return image;
}

Image& Panel(SceneObject& parent, std::string name, Box box, Color top, Color bottom, float radius) {
    // The image stays white and the gradient carries the colours, so a repaint has to change the
    // Gradient, as SetTone does.
    Image& image = Panel(parent, std::move(name), box, Color::White(), radius);
    image.Object().Add<Gradient>(top, bottom);
    return image;
}

Image& Card(SceneObject& parent, std::string name, Box box, Color color) {
    Image& card = Panel(parent, std::move(name), box, color);
    Edge(card, Color::White().WithAlpha(0.08f));
    return card;
}

Image& Glow(SceneObject& parent, std::string name, Box box, Color color, float blur) {
    Image& glow = Panel(parent, std::move(name), box, color, Image::round);
    glow.blur = blur;
    return glow;
}

Image& Edge(Image& panel, Color color, float width) {
    // Takes the panel's radius as it is now, so a radius set on the panel later doesn't reach the
    // line.
    Image& edge = Panel(panel.Object(), "edge", {}, color, panel.radius);
    edge.frame = width;
    return edge;
}

Image& Icon(SceneObject& parent, std::string name, Box box, std::string_view icon, Color color) {
    Image& image = Panel(parent, std::move(name), box, color, 0);
    image.sprite = GlyphTexture(IconCharacter(icon));
    return image;
}

Image& Picture(SceneObject& parent, std::string name, Box box, float radius) {
    Image& image = Panel(parent, std::move(name), box, Color::White(), radius);
    image.needsSprite = true;
    return image;
}

Image& Portrait(SceneObject& parent, std::string name, Box box, Color ring) {
    // The caller's name goes to the picture, while the backdrop is always called "portrait". Bar
    // does the same with its track and fill.
    Image& backdrop = Panel(parent, "portrait", box, Color::Hex(0x8570DB), Color::Hex(0x4A3B94), Image::round);
    Image& picture = Picture(backdrop.Object(), std::move(name), Inset(2), Image::round);
    Edge(backdrop, ring, 4);
    return picture;
}

Image& Bar(SceneObject& parent, std::string name, Box box, Color from, Color to) {
    Image& track = Panel(parent, "track", box, theme::well.WithAlpha(0.85f), Image::round);
    Edge(track, Color::White().WithAlpha(0.14f));
    Image& fill = Panel(track.Object(), std::move(name), Inset(4), Color::White(), Image::round);
    fill.Object().Add<Gradient>(from, to, -90.f);
    fill.isGauge = true;
    return fill;
}

Label& Text(SceneObject& parent, std::string name, Box box, TextStyle style, std::string text) {
    Label& label = Group(parent, std::move(name), box).Add<Label>();
    label.text = std::move(text);
    label.fontSize = style.size;
    label.color = style.color;
    label.horizontal = style.align;
    label.bold = style.bold;
    // The outline grows with the text: size 30 gives 1.5 + 30 * 0.07 = 3.6.
    label.outline = style.outlined ? 1.5f + style.size * 0.07f : 0;
    label.outlineColor = theme::night;
    label.icon = IconCharacter(style.icon);
    label.iconColor = style.iconColor;
    return label;
}

Label& Caption(SceneObject& parent, std::string name, Box box, std::string_view key, TextStyle style) {
    Label& label = Text(parent, std::move(name), box, style);
    // An empty key leaves the text blank for other code to write, as with the buttons of the
    // settings rows.
    if (!key.empty()) Localise(label, key);
    return label;
}

// The prompt takes the label's alignment, whatever the style says, and a copy of its box, so both
// must be set before this call.
void Prompt(Label& label, std::string_view key, TextStyle style) {
    const SceneObject& object = label.Object();
    style.align = label.horizontal;
    // Made a sibling of the label, so that the copied box is measured against the same parent.
    SceneObject& prompt = Caption(*object.Parent(), "prompt", object.Get<Widget>()->box, key, style).Object();
    label.Watch([&label] { return label.text.empty(); }, [&prompt](bool isEmpty) { prompt.SetActive(isEmpty); });
}

Label& Badge(SceneObject& parent, std::string name, Box box, std::string text, Color color) {
    Image& tag = Panel(parent, std::move(name), box, color, Image::round);
    Edge(tag, theme::text);
    return Text(tag.Object(), "label", {Stretch(6), Stretch()}, {.size = 20, .align = Align::Centre}, std::move(text));
}

TextField& Field(SceneObject& parent, std::string name, Box box, std::string_view placeholderKey, std::size_t limit) {
    Image& well = Panel(parent, std::move(name), box, theme::well);
    Edge(well, theme::cyan, 3);
    // Shared by the hint and the typed text, which at the same size of 34 take up the same place.
    const Box inside{Stretch(theme::margin), Stretch(theme::tightGap)};
    auto& field = well.Object().Add<TextField>();
    field.characterLimit = limit;
    field.placeholder = Caption(well.Object(), "placeholder", inside, placeholderKey,
                                {.size = 34, .color = theme::quietText.WithAlpha(0.55f), .bold = false});
    field.label = Text(well.Object(), "text", inside, {.size = 34});
    return field;
}

ScrollList& List(SceneObject& parent, std::string name, Box box, float spacing) {
    SceneObject& object = Group(parent, std::move(name), box);
    auto& list = object.Add<ScrollList>();
    list.spacing = spacing;
    SceneObject& viewport = Group(object, "viewport");
    viewport.Get<Widget>()->clipsChildren = true;
    list.content = Group(viewport, "content");
    // Added to the list itself, since it lies 8 to 15 beyond the right edge, where the viewport
    // would clip it.
    const Image& thumb =
        Panel(object, "thumb", {Right(-15, 7), Stretch()}, theme::quietText.WithAlpha(0.5f), Image::round);
    list.thumb = thumb.Object().Get<Widget>();
    return list;
}

}  // namespace kit
