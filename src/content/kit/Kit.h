#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "content/kit/Theme.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollList.h"
#include "platform/ui/TextField.h"
#include "platform/ui/Widget.h"

/// The widget kit. Each function adds one named object to `parent` and returns its chief component, which the caller
/// may adjust. An `icon` is the name of an icon ("cog") or a single emoji; a `key` names a row of the system texts.
namespace kit {

using namespace anchors;

/// 0 for an unknown name, which is logged as an error.
char32_t IconCharacter(std::string_view icon);

/// An empty rectangle to lay things out in.
SceneObject& Group(SceneObject& parent, std::string name, Box box = {});
/// Its children stand side by side and share its width; hidden ones leave no gap.
GridLayout& Row(SceneObject& parent, std::string name, Box box, float gap = theme::gap);
/// Its children stand one under another, each `height` high.
GridLayout& Column(SceneObject& parent, std::string name, Box box, float height, float gap = theme::gap);

Image& Panel(SceneObject& parent, std::string name, Box box, Color color, float radius = theme::cardRadius);
/// A panel that runs from one colour at the top to another at the bottom.
Image& Panel(SceneObject& parent, std::string name, Box box, Color top, Color bottom, float radius = theme::cardRadius);
/// A raised tile with a light edge. Tint it through the image's colour.
Image& Card(SceneObject& parent, std::string name, Box box = {}, Color color = theme::card);
Image& Glow(SceneObject& parent, std::string name, Box box, Color color, float blur);
/// Adds a thin line around the edge of a panel.
Image& Edge(Image& panel, Color color, float width = 2);
Image& Icon(SceneObject& parent, std::string name, Box box, std::string_view icon, Color color = theme::text);
/// An image for a sprite that the game sets; blank until then.
Image& Picture(SceneObject& parent, std::string name, Box box, float radius = 0);
/// A picture on a round backdrop with a ring. The backdrop is the returned image's parent.
Image& Portrait(SceneObject& parent, std::string name, Box box, Color ring = theme::cyan);
/// A gauge in a sunken track. The returned image is its fill.
Image& Bar(SceneObject& parent, std::string name, Box box, Color from, Color to);

/// How a label's text looks.
struct TextStyle {
    float size = theme::bodyText;
    Color color = theme::text;
    Align align = Align::Start;
    bool bold = true;
    /// For text that stands over the 3D view.
    bool outlined = false;
    /// Stands before the text.
    std::string_view icon = {};
    std::optional<Color> iconColor = {};
};

/// A label that the game writes.
Label& Text(SceneObject& parent, std::string name, Box box, TextStyle style = {}, std::string text = {});
/// A label that shows a system text and follows the language.
Label& Caption(SceneObject& parent, std::string name, Box box, std::string_view key, TextStyle style = {});
/// A caption that stands in for the label, in its box, whenever the label is empty.
void Prompt(Label& label, std::string_view key, TextStyle style);

enum class Tone { Primary, Accent, Gold, Quiet, Danger };

/// The paint, the icon and the caption of a button.
struct ButtonStyle {
    Tone tone = Tone::Primary;
    std::string_view icon = {};
    /// Leave it out for a caption that the game writes.
    std::string_view key = {};
    std::string labelName = "label";
    float textSize = theme::bodyText;
};

/// A glossy button with an icon and a caption.
Button& ActionButton(SceneObject& parent, std::string name, Box box, const ButtonStyle& style);
/// A round button with an icon alone.
Button& RoundButton(SceneObject& parent, std::string name, Box box, std::string_view icon, Tone tone = Tone::Quiet);
/// A plate over the 3D view with an icon above a small caption: a menu entry or a tool.
Button& TileButton(SceneObject& parent, std::string name, Box box, std::string_view icon, std::string_view key,
                   Color iconColor = theme::text);
/// One of a row of tabs. It lights up, instead of dimming, while `isCurrent` holds.
Button& TabButton(SceneObject& parent, std::string name, Box box, const ButtonStyle& style,
                  std::function<bool()> isCurrent);
/// A button with no look of its own.
Button& TouchArea(SceneObject& parent, std::string name, Box box = {});
/// Repaints an `ActionButton`.
void SetTone(Button& button, Tone tone);
Label& CaptionOf(const Button& button);
/// A small coloured tag such as "NEW".
Label& Badge(SceneObject& parent, std::string name, Box box, std::string text, Color color = theme::danger);

TextField& Field(SceneObject& parent, std::string name, Box box, std::string_view placeholderKey, std::size_t limit);
ScrollList& List(SceneObject& parent, std::string name, Box box = {}, float spacing = 12);

/// The template of a list cell. `build` lays the cell out in an object named after the view's class.
template <class View>
ObjectTemplate CellTemplate(std::function<void(View& view, SceneObject& body)> build) {
    return {"Cell", [build](SceneObject& cell) {
                cell.Add<Widget>();
                build(cell.Add<View>(), Group(cell, TypeName(typeid(View))));
            }};
}

}  // namespace kit
