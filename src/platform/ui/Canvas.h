#pragma once

#include <map>
#include <vector>

#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/Widget.h"

/// The run's UI: it finds the widgets of the scene, draws them and hands them the pointer. It listens to the input from
/// its first use on, so the game makes it before the first frame.
class Canvas {
public:
    /// The layout always has at least this much room, and more along one side to fill the window.
    static constexpr Vec2 designSize{750, 1334};

    Canvas();

    static float PixelsPerUnit();
    /// The window in units.
    static Vec2 Size();
    static Placement RootPlacement();

    /// Refills the list.
    void Draw(DrawList& list);
    /// Back to front.
    std::vector<Widget*> VisibleWidgets();
    /// Whether it is an interactable target that a tap at its centre would reach.
    bool IsPressable(const Widget& widget);
    /// The visible widgets of which that holds, back to front.
    std::vector<Widget*> PressableWidgets();
    /// Whether a control, rather than the 3D view, lies at that screen point.
    bool IsOverControl(Vec2 point);

private:
    /// A widget with all that it inherits.
    struct Node {
        Widget* widget = nullptr;
        PointerTarget* target = nullptr;
        Placement placement;
        Vec2 size{0};
        Rect clip;
        int depth = 0;
        std::size_t order = 0;
        float alpha = 1;
        bool interactable = true;
        bool blocksInput = true;
        bool dimmed = false;
        bool pressed = false;

        bool IsVisible() const;
        bool TakesInput() const { return target && interactable && target->interactable; }
    };
    struct Finger {
        Ref<PointerTarget> pressed;
        Ref<PointerTarget> dragTarget;
        Vec2 start{0};
        Vec2 last{0};
        bool isOverWorld = false;
        bool isDragging = false;
    };

    void Collect();
    void Collect(SceneObject& object, Node inherited);
    const Node* Hit(Vec2 pixel) const;
    const Node* HitScreenPoint(Vec2 point);
    bool IsPressable(const Node& node) const;
    static PointerTarget* DragTargetOf(const Node* node);

    void Handle(const InputEvent& event);
    void OnDown(int finger, Vec2 point);
    void OnMove(int finger, Vec2 point);
    void OnUp(int finger, Vec2 point, bool mayClick);
    void OnKey(const std::string& key);
    static void Release(Finger& finger);
    void Click(Button& button);

    std::vector<Node> nodes;
    std::map<int, Finger> fingers;
    std::int64_t lastClickFrame = -1;
    Subscriptions subscriptions;
};
