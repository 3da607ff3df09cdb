/*
 * Scales a notice's panel up from nothing and back down. `Close` keeps its last step, hiding the
 * view and calling `onClosed`, in `pendingClose`. Either the end of the tween or an earlier
 * `FinishClose` runs that step, so reopening a notice in mid-close doesn't lose it.
 */
#include "foundation/ui/NoticeZoom.h"

#include <utility>

#include "platform/tween/Tween.h"
#include "platform/ui/Widget.h"

namespace {

constexpr double zoomSeconds = 0.5;

}  // namespace

void NoticeZoom::Show(Component& owner, CanvasGroup& view, SceneObject& panel) {
    FinishClose();
    zoom.Cancel();
    view.alpha = 1;
    panel.localScale = Vec3(0);
    zoom = owner.Play(Tween::Scale(panel, Vec3(1), zoomSeconds).Eased(Ease::OutBack).OnComplete([view = Ref(view)] {
        view->SetTakesInput(true);
    }));
}

void NoticeZoom::Close(Component& owner, CanvasGroup& view, SceneObject& panel, Component::Action onClosed) {
    FinishClose();
    // Cancelling a running `Show` also drops its callback, which would otherwise give input back
    // to a closing view.
    zoom.Cancel();
    view.SetTakesInput(false);
    panel.localScale = Vec3(1);
    pendingClose = [view = Ref(view), onClosed = std::move(onClosed)] {
        view->alpha = 0;
        onClosed();
    };
    zoom =
        owner.Play(Tween::Scale(panel, Vec3(0), zoomSeconds).Eased(Ease::InBack).OnComplete([this] { FinishClose(); }));
}

void NoticeZoom::FinishClose() {
    if (!pendingClose) return;
    zoom.Cancel();
    // Emptied before the call, so that an `onClosed` that shows or closes the notice again can't
    // run the same step twice.
    std::exchange(pendingClose, {})();
}
