// The half of Canvas that turns input events into presses, drags and clicks.

#include <algorithm>
#include <utility>

#include "platform/ui/Canvas.h"

namespace {

/// In units: a finger that strays less is still tapping.
constexpr float dragThreshold = 14;

// At 2 pixels to a unit the limit is 28 pixels, and exactly 28 still counts as a tap.
bool HasStrayed(Vec2 from, Vec2 to) {
    return glm::distance(from, to) > dragThreshold * Canvas::PixelsPerUnit();
}

}  // namespace

void Canvas::Handle(const InputEvent& event) {
    using enum InputEvent::Type;
    switch (event.type) {
        case PointerDown: OnDown(event.finger, event.point); break;
        case PointerMove: OnMove(event.finger, event.point); break;
        case PointerUp: OnUp(event.finger, event.point, true); break;
        case KeyDown: OnKey(event.text); break;
        case Wheel:
            if (PointerTarget* target = DragTargetOf(HitScreenPoint(Service<Input>().FirstPlayer().pointer))) {
                target->scrolled.Publish(event.amount.y);
            }
            break;
        case FocusLost:
            while (!fingers.empty()) OnUp(fingers.begin()->first, fingers.begin()->second.last, false);
            break;
        default: break;
    }
}

// Climbs from the widget that was hit, so a drag begun on a button in a list reaches the list. A
// button that is itself not interactable does not end the search, but a group that is not
// interactable does.
PointerTarget* Canvas::DragTargetOf(const Node* node) {
    if (!node || !node->interactable) return nullptr;
    for (const SceneObject* object = &node->widget->Object(); object; object = object->Parent()) {
        auto* target = object->Get<PointerTarget>();
        if (target && target->takesDrags && target->interactable) return target;
    }
    return nullptr;
}

void Canvas::OnDown(int id, Vec2 point) {
    // Ends a press still held under this id, so that the target's finger count stays balanced; for
    // an unknown id it does nothing.
    OnUp(id, point, false);
    const Node* hit = HitScreenPoint(point);
    Finger& finger = fingers[id] = {.dragTarget = DragTargetOf(hit), .start = point, .last = point};
    finger.isOverWorld = !hit || hit->target->showsWorld;
    if (finger.isOverWorld) Service<Input>().FirstPlayer().worldPointer = point;
    if (!hit || !hit->TakesInput()) return;

    finger.pressed = hit->target;
    // A count rather than a flag: with two fingers on one button it stays pressed until both are
    // gone. It rises before the event, so listeners already see IsPressed().
    ++finger.pressed->fingers;
    finger.pressed->pointerDown.Publish({point});
}

void Canvas::OnMove(int id, Vec2 point) {
    InputPlayer& player = Service<Input>().FirstPlayer();
    const auto held = fingers.find(id);
    const bool movesWorldPointer =
        held == fingers.end() ? fingers.empty() && player.worldPointerFollowsHover : held->second.isOverWorld;
    if (movesWorldPointer && !IsOverControl(point)) player.worldPointer = point;
    if (held == fingers.end()) return;

    Finger& finger = held->second;
    const Vec2 delta = (point - std::exchange(finger.last, point)) / PixelsPerUnit();
    if (!finger.dragTarget || !(finger.isDragging || HasStrayed(finger.start, point))) return;
    // The first drag event carries the whole way from the start. At one pixel to a unit, moves of
    // 10 and then 8 report nothing and then 18, so the content catches up with the finger.
    const Vec2 way = std::exchange(finger.isDragging, true) ? delta : (point - finger.start) / PixelsPerUnit();
    // Once a list takes over the drag, the button under the finger is let go.
    if (finger.pressed != finger.dragTarget) Release(finger);
    finger.dragTarget->dragged.Publish({point, way});
}

void Canvas::OnUp(int id, Vec2 point, bool mayClick) {
    if (!fingers.contains(id)) return;
    // The last stretch may arrive only with the lift; handling it as a move lets a quick swipe
    // become a drag instead of a click.
    if (mayClick && point != fingers[id].last) OnMove(id, point);
    // Taken out of the map before any release event is published, which also lets the loop for
    // lost focus come to an end.
    Finger finger = fingers.extract(id).mapped();
    auto* button = dynamic_cast<Button*>(finger.pressed.Get());
    Release(finger);
    if (finger.isDragging && finger.dragTarget) finger.dragTarget->dragEnded.Publish();
    if (!button || !mayClick || finger.isDragging) return;

    // A button that has moved away under a still finger, as in a window popping in, is clicked all the same.
    const Node* hit = HitScreenPoint(point);
    // Searched in the list just refilled, so a button that the release listeners have hidden gets
    // no click.
    const auto node = std::ranges::find(nodes, button, &Node::target);
    if (node == nodes.end() || !node->TakesInput()) return;
    if (hit == &*node || (!HasStrayed(finger.start, point) && IsPressable(*node))) Click(*button);
}

void Canvas::OnKey(const std::string& key) {
    if (key.empty() || !Service<Input>().WasKeyPressed(key)) return;
    Collect();
    for (auto node = nodes.rbegin(); node != nodes.rend(); ++node) {
        auto* button = dynamic_cast<Button*>(node->target);
        if (button && button->key == key && node->IsVisible() && IsPressable(*node)) return Click(*button);
    }
}

// Clearing `pressed` first makes a second call do nothing, so one press lowers the count once.
void Canvas::Release(Finger& finger) {
    const Ref<PointerTarget> target = std::exchange(finger.pressed, nullptr);
    if (!target) return;
    --target->fingers;
    target->pointerUp.Publish({finger.last});
}

void Canvas::Click(Button& button) {
    const std::int64_t frame = Service<FrameLoop>().FrameNumber();
    // The frame is shared by all buttons: after a click in frame 120, any other in frame 120 is
    // dropped.
    if (std::exchange(lastClickFrame, frame) != frame) button.clicked.Publish();
}
