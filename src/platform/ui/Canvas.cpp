/*
 * Flattens the scene's widget tree into `nodes`, sorted back to front, and answers drawing,
 * visibility and hit questions from that list. Collect() walks down from the root and hands each
 * child a copy of its parent's placement, size, clip, alpha and input flags. Draw() then reads the
 * list forwards, while Hit() reads it backwards to meet the topmost target first. The public
 * queries on widgets and points refill the list before they read it, so a Node pointer holds only
 * until the next Collect().
 */
#include "platform/ui/Canvas.h"

#include <algorithm>

#include "platform/scene/Scene.h"
#include "platform/services/Screen.h"
#include "platform/ui/Graphic.h"

namespace {

constexpr float pressedScale = 0.95f;

}  // namespace

Canvas::Canvas() {
    subscriptions.Add(Service<Input>().events.Subscribe([this](const InputEvent& event) { Handle(event); }));
}

// The tighter side decides: a window of 1500 x 1334 has ratios 2 and 1, so a unit is 1 pixel and
// the layout is 1500 units wide. The floor of one pixel keeps the scale above zero for an empty
// window.
float Canvas::PixelsPerUnit() {
    const Vec2 ratio = glm::max(Service<Screen>().Size(), Vec2(1)) / designSize;
    return std::min(ratio.x, ratio.y);
}

Vec2 Canvas::Size() {
    return Service<Screen>().Size() / PixelsPerUnit();
}

Placement Canvas::RootPlacement() {
    const float scale = PixelsPerUnit();
    return {.xAxis = {scale, 0}, .yAxis = {0, scale}};
}

void Canvas::Draw(DrawList& list) {
    list.items.clear();
    Collect();
    for (const Node& node : nodes) {
        if (!node.IsVisible()) continue;
        const Painter painter{list, node.placement, node.size, node.clip, node.alpha, node.dimmed, node.pressed};
        for (const auto& component : node.widget->Object().Components()) {
            auto* graphic = dynamic_cast<Graphic*>(component.get());
            if (graphic && graphic->IsEnabled()) graphic->Draw(painter);
        }
    }
}

std::vector<Widget*> Canvas::VisibleWidgets() {
    Collect();
    std::vector<Widget*> visible;
    for (const Node& node : nodes) {
        if (node.IsVisible()) visible.push_back(node.widget);
    }
    return visible;
}

bool Canvas::IsPressable(const Widget& widget) {
    if (!widget.Object().Get<PointerTarget>()) return false;
    Collect();
    const auto node = std::ranges::find(nodes, &widget, &Node::widget);
    return node != nodes.end() && IsPressable(*node);
}

std::vector<Widget*> Canvas::PressableWidgets() {
    Collect();
    std::vector<Widget*> pressable;
    for (const Node& node : nodes) {
        if (node.TakesInput() && node.IsVisible() && IsPressable(node)) pressable.push_back(node.widget);
    }
    return pressable;
}

bool Canvas::IsOverControl(Vec2 point) {
    const Node* hit = HitScreenPoint(point);
    return hit && !hit->target->showsWorld;
}

bool Canvas::Node::IsVisible() const {
    return alpha > 0 && !WindowBounds(placement, size).Intersection(clip).IsEmpty();
}

void Canvas::Collect() {
    nodes.clear();
    Collect(Service<Scene>().Root(),
            {.placement = RootPlacement(), .size = Size(), .clip = {Vec2(0), Service<Screen>().Size()}});
    // `order` is unique, so the pair settles ties in depth by tree order although this sort is not
    // stable.
    std::ranges::sort(nodes, {}, [](const Node& node) { return std::pair(node.depth, node.order); });
}

void Canvas::Collect(SceneObject& object, Node node) {
    if (const auto* group = object.Get<CanvasGroup>()) {
        node.alpha *= group->alpha;
        node.interactable &= group->interactable;
        node.blocksInput &= group->blocksInput;
        // A fully transparent group that still blocks input is walked on, because its targets must
        // go on stopping the pointer.
        if (node.alpha <= 0 && !node.blocksInput) return;
    }
    if (Widget* widget = object.Get<Widget>()) {
        node.widget = widget;
        node.target = object.Get<PointerTarget>();
        // A disabled target lets the pointer through, unlike one that is merely not interactable.
        if (node.target && !node.target->IsEnabled()) node.target = nullptr;
        const auto* button = dynamic_cast<Button*>(node.target);
        const bool sinks = button && button->showsPress && button->IsPressed();
        node.pressed |= sinks;
        node.dimmed |= button && button->showsDisabled && !button->interactable;

        const Rect layout = widget->Layout(node.size);
        // Children inherit the shrunken placement, so the scale is applied just once, at the held
        // button.
        node.placement = widget->Place(node.placement, layout, sinks ? pressedScale : 1);
        node.size = layout.Size();
        node.depth = widget->depth.value_or(node.depth);
        node.order = nodes.size();
        nodes.push_back(node);
        // This follows the push, so a widget is not clipped by its own bounds, only what lies
        // under it is.
        if (widget->clipsChildren) node.clip = node.clip.Intersection(WindowBounds(node.placement, node.size));
    }
    for (const auto& child : object.Children()) {
        if (child->IsActiveSelf()) Collect(*child, node);
    }
}

const Canvas::Node* Canvas::Hit(Vec2 pixel) const {
    const auto hit = std::find_if(nodes.rbegin(), nodes.rend(), [pixel](const Node& node) {
        // The clip is in window pixels but the widget's rectangle is in its own units, hence the
        // two separate tests.
        return node.target && node.blocksInput && node.clip.Contains(pixel) &&
               Rect{Vec2(0), node.size}.Contains(ToLocal(node.placement, pixel));
    });
    return hit == nodes.rend() ? nullptr : &*hit;
}

const Canvas::Node* Canvas::HitScreenPoint(Vec2 point) {
    Collect();
    return Hit(Service<Screen>().Flipped(point));
}

// Compares addresses, so `node` must be an element of `nodes`, not a copy.
bool Canvas::IsPressable(const Node& node) const {
    return node.TakesInput() && Hit(node.placement.Apply(node.size / 2.f)) == &node;
}
