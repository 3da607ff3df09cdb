#pragma once

#include "platform/scene/Component.h"

class CanvasGroup;

/// The way in which an unlock notice grows from nothing and shrinks away again. A notice keeps one beside its view and
/// its panel.
class NoticeZoom {
public:
    /// The view takes input once the panel has its full size. Finishes a close that is still running first.
    void Show(Component& owner, CanvasGroup& view, SceneObject& panel);
    /// The view stops taking input at once. `onClosed` runs when it is hidden.
    void Close(Component& owner, CanvasGroup& view, SceneObject& panel, Component::Action onClosed);
    /// Ends a running close at once, `onClosed` included: for a notice whose `onClosed` reads what `Show` replaces.
    void FinishClose();

private:
    Subscription zoom;
    Component::Action pendingClose;
};
