/*
 * Creates the object that carries the `APIManager`, and gives it its message rows and a loading
 * overlay. The overlay has two groups, one inside the other: the outer one is what the manager
 * holds and what stops the pointer, and the inner one fades the picture. A step in each frame
 * reads the outer group and sets the inner one's alpha, so the manager needn't know about the
 * delay.
 */
#include "content/online/ServerClient.h"

#include "content/Texts.h"
#include "content/kit/Window.h"
#include "online/api/APIManager.h"

namespace {

using namespace kit;

/// Most requests are over before this, and so show nothing.
constexpr double unseenSeconds = 0.3;
constexpr double fadeSeconds = 0.25;

/// It stops the pointer from the moment it opens, but what it shows fades in only if it stays open.
CanvasGroup& AddLoadingOverlay(SceneObject& parent) {
    // Its own colour is clear, so it can stop the pointer at once without showing anything.
    CanvasGroup& group = Overlay(parent, "loadingCanvas", theme::depth::veil, Color::Clear());
    SceneObject& veil = Panel(group.Object(), "veil", {}, theme::well.WithAlpha(0.6f), 0).Object();
    SceneObject& plate = Card(veil, "plate", {Centre(300), Centre(240)}, theme::panel).Object();
    Spinner(plate, {Centre(104), Top(40, 104)});
    Icon(plate, "earth", {Centre(56), Top(64, 56)}, "earth", theme::cyan);
    Caption(plate, "label", {Stretch(theme::gap), Bottom(28, 44)}, "online.connecting", {.align = Align::Centre});

    auto& fade = veil.Add<CanvasGroup>();
    fade.alpha = 0;
    // The time is kept inside the lambda and falls back to 0 as soon as the group stops blocking,
    // so each opening starts its own delay. Unscaled time keeps it running while the game is
    // paused.
    group.EveryFrame(Phase::LateUpdate, [&group, &fade, &loop = Service<FrameLoop>(), seconds = 0.0]() mutable {
        seconds = group.blocksInput ? seconds + loop.UnscaledDeltaTime() : 0;
        // At 0.3 seconds alpha is still 0, at 0.425 it is 0.5, and from 0.55 on it is 1. A request
        // that takes 0.2 seconds shows nothing, as the negative value is clamped to 0.
        fade.alpha = static_cast<float>(std::clamp((seconds - unseenSeconds) / fadeSeconds, 0.0, 1.0));
    });
    return group;
}

}  // namespace

void AddServerClient(SceneObject& root) {
    auto& client = root.AddChild("APIManager").Add<APIManager>();
    client.loadingCanvas = AddLoadingOverlay(client.Object());
    client.errorText = TextRow("online.error");
    client.maintenanceText = TextRow("online.maintenance");
    client.regComplateText = TextRow("online.registered");
    client.successText = TextRow("online.success");
    client.likeComplateText = TextRow("online.liked");
}
