#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/ui/Graphic.h"
#include "platform/ui/TextLayout.h"

/// Plain text in its widget, wrapped and shrunk to fit. It reads no markup, so it is safe for what players write.
class Label : public Graphic {
public:
    /// How one character departs from its place; a scale of 0 hides it.
    struct Pose {
        /// In ems, Y down.
        Vec2 shift{0};
        float scale = 1;
    };
    /// The marks of a text being edited, counted in characters.
    struct Caret {
        std::size_t index = 0;
        /// The IME's unfinished characters before the caret, which are underlined.
        std::size_t composing = 0;
    };

    std::string text;
    float fontSize = 30;
    Color color;
    bool bold = true;
    Align horizontal = Align::Start;
    Align vertical = Align::Centre;
    bool wraps = true;
    float outline = 0;
    Color outlineColor = Color::Black();
    /// An icon or emoji that stands before the text and is aligned with it as one; in the text's colour by default.
    char32_t icon = 0;
    std::optional<Color> iconColor;

    std::function<Pose(std::size_t character)> pose;
    std::optional<Caret> caret;

    void Draw(const Painter& painter) override;

private:
    std::size_t PrefixLength() const { return icon ? 2 : 0; }
    void Refresh(Vec2 room);
    void DrawCharacters(const Painter& painter, bool asOutline) const;
    void DrawCaret(const Painter& painter) const;

    std::string laidOutText;
    char32_t laidOutIcon = 0;
    TextLayout::Request request;
    TextLayout layout;
};
