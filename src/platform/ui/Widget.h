#pragma once

#include <optional>

#include "platform/scene/SceneObject.h"
#include "platform/ui/Box.h"
#include "platform/ui/DrawList.h"

/// Makes an object a rectangle of the UI, laid out in the nearest widget above it, or else in the whole window.
/// The object's local position then shifts it (in units, Y up as everywhere), and its scale and roll apply about
/// the pivot. Later objects lie over earlier ones.
class Widget : public Component {
public:
    Box box;
    /// As shares of the size, from the top left.
    Vec2 pivot{0.5f};
    /// Lifts this widget and its descendants over everything of a lower depth.
    std::optional<int> depth;
    bool clipsChildren = false;
    /// Keeps a widget that its box would make wider to this width, centred on where the box puts it.
    std::optional<float> maxWidth;

    explicit Widget(Box box = {}) : box(box) {}

    Vec2 Size() const { return Layout(ParentSize()).Size(); }
    /// The bounds in window pixels from the top left.
    Rect WindowRect() const;
    /// Shifts the object so that its pivot stands on a screen point (pixels from the bottom left).
    void MoveToScreenPoint(Vec2 point);

    /// The rectangle in the parent's units, before the object's own pose.
    Rect Layout(Vec2 parentSize) const;
    /// Maps this widget's units to the window, given the parent's mapping and the result of `Layout`.
    Placement Place(const Placement& parent, const Rect& layout, float extraScale = 1) const;

private:
    const Widget* ParentWidget() const { return Object().Parent()->GetInParents<Widget>(); }
    Vec2 ParentSize() const;
    Placement ParentPlacement() const;
};

/// Lays the active child widgets out in rows, in place of their own boxes.
class GridLayout : public Component {
public:
    /// 0 puts them all in one row.
    int columns = 1;
    /// A side of 0 shares out the room that there is.
    Vec2 cellSize{0};
    Vec2 spacing{0};
    /// Where the cells sit in spare room: 0 at the left or top, 1 at the right or bottom.
    Vec2 alignment{0.5f, 0};

    Rect CellOf(const SceneObject& child, Vec2 size) const;
};

/// Fades, disables or opens to the pointer everything under its object.
class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    /// When off, the pointer passes through.
    bool blocksInput = true;

    /// Opaque, interactable and blocking; or none of the three.
    void SetOpen(bool open) {
        alpha = open ? 1 : 0;
        SetTakesInput(open);
    }
    void SetTakesInput(bool takes) { interactable = blocksInput = takes; }
};

/// The bounds, in window pixels, of a rectangle from the origin to `size`.
Rect WindowBounds(const Placement& placement, Vec2 size);
/// A window pixel in the placement's units; not finite when the placement has no area.
Vec2 ToLocal(const Placement& placement, Vec2 pixel);
