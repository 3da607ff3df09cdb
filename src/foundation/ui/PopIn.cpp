/*
 * Opens and closes a window by the caller's `isOpen` flag, which decides whether a call does
 * anything. Opening activates the view's object and starts the bounce. Closing cancels the bounce
 * before it hides the view, so an unfinished one doesn't call `onComplete` on a closed window.
 */
#include "foundation/ui/PopIn.h"

#include "platform/audio/AudioManager.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Widget.h"

bool PopIn::Open(Component& owner, CanvasGroup& view, SceneObject& panel, bool& isOpen, Component::Action onComplete) {
    if (isOpen) return false;
    view.Object().SetActive(true);
    Play(owner, view, panel, std::move(onComplete));
    isOpen = true;
    view.SetTakesInput(true);
    Service<AudioManager>().Play("MenuButtonSE");
    return true;
}

bool PopIn::Close(CanvasGroup& view, bool& isOpen) {
    if (!isOpen) return false;
    Kill();
    view.SetOpen(false);
    isOpen = false;
    view.Object().SetActive(false);
    return true;
}

void PopIn::Play(Component& owner, CanvasGroup& view, SceneObject& panel, Component::Action onComplete) {
    Kill();
    // The first two tweens last 0 seconds: they set the starting point, full alpha and a scale of
    // 1.2, from which the panel settles to 1 in a quarter of a second.
    sequence = owner.Play(Tween::Field(view, &CanvasGroup::alpha, 1, 0)
                              .With(Tween::Scale(panel, {1.2f, 1.2f, 1}, 0))
                              .Then(Tween::Scale(panel, Vec3(1), 0.25).Eased(Ease::OutBounce))
                              .OnComplete(std::move(onComplete)));
}
