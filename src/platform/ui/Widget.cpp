/*
 * Works out where widgets lie by composing two steps up the tree: a layout rectangle in the
 * parent's units, then a placement that maps the widget's own units to window pixels. Sizes and
 * placements are derived again on each call, by recursion up to the canvas. Layout units run down
 * from the top left while object positions run up, so Y changes sign between them.
 */
#include "platform/ui/Widget.h"

#include <limits>

#include "platform/services/Screen.h"
#include "platform/ui/Canvas.h"

Rect Widget::WindowRect() const {
    const Rect layout = Layout(ParentSize());
    return WindowBounds(Place(ParentPlacement(), layout), layout.Size());
}

void Widget::MoveToScreenPoint(Vec2 point) {
    const Rect layout = Layout(ParentSize());
    const Vec2 wanted = ToLocal(ParentPlacement(), Service<Screen>().Flipped(point));
    // With the pivot laid out at (100, 50) and the point at (130, 40), the shift is (30, -10) and
    // the position becomes (30, 10, 0).
    const Vec2 shift = wanted - (layout.min + layout.Size() * pivot);
    Object().localPosition = {shift.x, -shift.y, 0};
}

Rect Widget::Layout(Vec2 parentSize) const {
    const GridLayout* grid = Object().Parent()->Get<GridLayout>();
    Rect layout = grid ? grid->CellOf(Object(), parentSize) : box.In(parentSize);
    // Applies to grid cells as well as boxes. A span of 0 to 1000 with a maximum of 600 becomes
    // 200 to 800.
    if (maxWidth && layout.Size().x > *maxWidth) {
        const float middle = layout.Centre().x;
        layout.min.x = middle - *maxWidth / 2;
        layout.max.x = middle + *maxWidth / 2;
    }
    return layout;
}

Placement Widget::Place(const Placement& parent, const Rect& layout, float extraScale) const {
    const SceneObject& self = Object();
    const Vec3 right = self.localRotation * rightAxis;
    const Vec2 scale = Vec2(self.localScale) * extraScale;
    const Vec2 pivotPoint = layout.Size() * pivot;

    Placement own;
    // `right` holds the cosine and sine of the roll; the signs turn an angle that is counted with
    // Y up into axes with Y down.
    own.xAxis = (parent.xAxis * right.x - parent.yAxis * right.y) * scale.x;
    own.yAxis = (parent.xAxis * right.y + parent.yAxis * right.x) * scale.y;
    // Solved so that the pivot lands on its laid out and shifted point. The axes must be set by
    // now, and `own.origin` must still be zero, for `own.Apply` to give just the turned and scaled
    // pivot offset.
    own.origin = parent.Apply(layout.min + pivotPoint + Vec2(self.localPosition.x, -self.localPosition.y)) -
                 own.Apply(pivotPoint);
    return own;
}

Vec2 Widget::ParentSize() const {
    const Widget* parent = ParentWidget();
    return parent ? parent->Size() : Canvas::Size();
}

Placement Widget::ParentPlacement() const {
    const Widget* parent = ParentWidget();
    if (!parent) return Canvas::RootPlacement();
    return parent->Place(parent->ParentPlacement(), parent->Layout(parent->ParentSize()));
}

Rect GridLayout::CellOf(const SceneObject& child, Vec2 size) const {
    int index = 0;
    int count = 0;
    for (const auto& sibling : Object().Children()) {
        if (sibling.get() == &child) index = count;
        // The child itself counts even when inactive, so it can be measured before it is shown,
        // and `count` is at least 1 for a child of this grid.
        if (sibling.get() == &child || sibling->IsActiveSelf()) ++count;
    }
    const int across = columns > 0 ? columns : count;
    // Rows are rounded up: 7 children in 3 columns make (7 + 2) / 3 = 3 rows.
    const Vec2 cells(across, (count + across - 1) / across);
    const Vec2 gaps = spacing * (cells - 1.f);
    // A width of 320 with 3 columns and a spacing of 10 leaves 300, so 100 for each.
    const Vec2 shared = (size - gaps) / cells;
    const Vec2 cell(cellSize.x > 0 ? cellSize.x : shared.x, cellSize.y > 0 ? cellSize.y : shared.y);
    const Vec2 corner =
        (size - cell * cells - gaps) * alignment + (cell + spacing) * Vec2(index % across, index / across);
    return {corner, corner + cell};
}

Rect WindowBounds(const Placement& placement, Vec2 size) {
    const Vec2 centre = placement.Apply(size / 2.f);
    // The extents of the turned rectangle: 100 by 20 at a quarter turn is 20 wide and 100 high.
    const Vec2 half = (glm::abs(placement.xAxis * size.x) + glm::abs(placement.yAxis * size.y)) / 2.f;
    return {centre - half, centre + half};
}

Vec2 ToLocal(const Placement& placement, Vec2 pixel) {
    const glm::mat2 axes(placement.xAxis, placement.yAxis);
    // A scale of 0 on either axis leaves nothing to invert.
    if (glm::determinant(axes) == 0) return Vec2(std::numeric_limits<float>::infinity());
    return glm::inverse(axes) * (pixel - placement.origin);
}
