/*
 * Builds windows as nested objects: a root for the managers, an overlay that is shown or hidden as
 * a whole, and a centred panel with a header and a body. AddWindow returns handles to these parts,
 * and the footer helpers divide the body by one shared height. LoadingCover uses the same overlay
 * without a panel.
 */
#include "content/kit/Window.h"

namespace kit {
namespace {

Label& AddHeader(SceneObject& panel, const WindowStyle& style) {
    SceneObject& header = Group(panel, "header", {Stretch(), Top(0, Window::headerHeight - theme::gap)});
    Image& tile = Panel(header, "emblem", {Left(theme::margin, 60), Centre(60, 4)},
                        style.accent.Mix(theme::text, 0.25f), style.accent, 20);
    tile.shadow = {style.accent.WithAlpha(0.35f), 10, 2};
    // Green weighs most in how bright a colour looks, so it decides the glyph's colour: cyan has
    // 0xE1 of 0xFF, about 0.88, and gets the dark glyph; violet has 0x6B, about 0.42, and gets the
    // white one.
    Icon(tile.Object(), "glyph", Inset(9), style.icon, style.accent.g > 0.7f ? theme::night : theme::text);
    Image& rule = Panel(header, "rule", {Stretch(theme::margin), Bottom(-3, 3)}, Color::White(), Image::round);
    rule.Object().Add<Gradient>(style.accent.WithAlpha(0.8f), theme::cyan.WithAlpha(0.05f), -90.f);
    // The corner button reaches 12 + 88 = 100 in from the right, so 88 + 16 = 104 keeps the title
    // off it.
    const float closeRoom = style.closeName.empty() ? theme::margin : theme::touchSize + theme::gap;
    return Caption(header, style.titleName, {Stretch(100, closeRoom), Centre(56, 4)}, style.titleKey, {.size = 36});
}

}  // namespace

CanvasGroup& Overlay(SceneObject& parent, std::string name, int depth, Color color) {
    SceneObject& overlay = Panel(parent, std::move(name), {}, color, 0).Object();
    overlay.Get<Widget>()->depth = depth;
    overlay.Add<PointerTarget>().interactable = false;
    auto& group = overlay.Add<CanvasGroup>();
    // Starts closed, so whoever adds an overlay has to see to its opening.
    group.SetOpen(false);
    return group;
}

Window AddWindow(SceneObject& parent, const WindowStyle& style) {
    SceneObject& root = parent.AddChild(style.name);
    CanvasGroup& view = Overlay(root, style.viewName, style.depth, Color::Hex(0x0C0920, 0.68f));

    // A tall window grows with its view: in one 1000 high it runs from 200 - 140 = 60 to 800 + 140
    // = 940.
    const Span height = style.height == WindowStyle::tall ? Span{0.2f, -140, 0.8f, 140} : Centre(style.height);
    Image& panel = Panel(view.Object(), style.panelName, {Centre(style.width), height}, Color::Hex(0x392D6E),
                         Color::Hex(0x281F4E), theme::windowRadius);
    panel.shadow = {Color::Hex(0x05030F, 0.5f), 22, 12};
    Edge(panel, Color::White(), 3)
        .Object()
        .Add<Gradient>(style.accent.WithAlpha(0.85f), theme::violet.WithAlpha(0.35f));

    Label& title = AddHeader(panel.Object(), style);
    SceneObject& body =
        Group(panel.Object(), "body", {Stretch(theme::margin), Stretch(Window::headerHeight, theme::margin)});
    Button* closeButton = nullptr;
    if (!style.closeName.empty()) {
        const Box corner{Right(12, theme::touchSize), Top(7, theme::touchSize)};
        closeButton = &RoundButton(panel.Object(), style.closeName, corner, "close");
        closeButton->key = Button::escapeKey;
    }
    return {root, view, panel.Object(), body, title, closeButton};
}

void CloseThrough(const Window& window, Button& answer) {
    // Publishes the answer's own signal, so its handlers run as if it had been pressed.
    answer.Subscribe(window.closeButton->clicked, [&answer] { answer.clicked.Publish(); });
}

SceneObject& Footer(const Window& window) {
    return Row(window.body, "footer", {Stretch(), Bottom(0, theme::buttonHeight)}).Object();
}

Box AboveFooter() {
    // Must match Footer: its height of 96 and a gap of 16 keep the lowest 112 free.
    return {Stretch(), Stretch(0, theme::buttonHeight + theme::gap)};
}

Button& OkButton(const Window& window) {
    // Sits in the strip that Footer uses, so a window has room for one or the other.
    Button& button = ActionButton(window.body, "closeButton", {Centre(320), Bottom(0, theme::buttonHeight)},
                                  {.icon = "check", .key = "common.ok"});
    button.key = Button::escapeKey;
    return button;
}

CanvasGroup& LoadingCover(SceneObject& parent, std::string name) {
    CanvasGroup& cover = Overlay(parent, std::move(name), theme::depth::cover, theme::night);
    Spinner(cover.Object(), {Centre(140), Centre(140)});
    Icon(cover.Object(), "heart", {Centre(60), Centre(60, 2)}, "heart", theme::pink);
    return cover;
}

SceneObject& Spinner(SceneObject& parent, Box box) {
    constexpr double degreesPerSecond = 400;
    Image& ring = Panel(parent, "spinner", box, theme::cyan, theme::pink, Image::round);
    ring.frame = 10;
    ring.fill = Image::Fill::Radial;
    ring.fillAmount = 0.75f;
    ring.EveryFrame([&object = ring.Object(), &loop = Service<FrameLoop>()] {
        // Worked out from the clock and not added up per frame, so slow frames don't change the
        // speed, and unscaled time keeps it turning when game time is stopped. After 1 second, 400
        // degrees wrap to 40.
        object.localRotation = FromEuler(Vec3(0, 0, -std::fmod(loop.UnscaledNow() * degreesPerSecond, 360)));
    });
    return ring.Object();
}

}  // namespace kit
