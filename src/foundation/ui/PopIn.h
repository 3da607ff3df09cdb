#pragma once

#include "platform/scene/Component.h"

class CanvasGroup;

/// The one way in which windows open and close. A window keeps one beside its own view, panel and open flag:
///
///     void Open() { _sq.Open(*this, *modalView, *itemWindow, isOpen); }
///     void Close() { _sq.Close(*modalView, isOpen); }
///
/// Both do nothing, and answer false, when the window is already in that state.
class PopIn {
public:
    /// Shows the view, which takes input at once, and bounces the panel into place with the menu sound.
    /// `onComplete` is called when the bounce ends, unless the window closes first.
    bool Open(Component& owner, CanvasGroup& view, SceneObject& panel, bool& isOpen, Component::Action onComplete = {});
    /// Hides the view at once and deactivates its object.
    bool Close(CanvasGroup& view, bool& isOpen);

private:
    void Play(Component& owner, CanvasGroup& view, SceneObject& panel, Component::Action onComplete);
    void Kill() { sequence.Cancel(); }

    Subscription sequence;
};
