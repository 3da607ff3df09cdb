#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/DrawList.h"

/// What a graphic draws with: its widget's place and the looks that it inherits.
struct Painter {
    DrawList& list;
    Placement placement;
    Vec2 size;
    Rect clip;
    float alpha;
    /// Under a button that is disabled, or held down.
    bool dimmed;
    bool pressed;

    void Add(DrawShape shape) const;
    void Add(DrawGlyph glyph) const;
    Color Shade(Color color) const;
};

/// Something that a widget shows. Several on one object are drawn in the order they were added.
class Graphic : public Component {
public:
    virtual void Draw(const Painter& painter) = 0;
};
