#pragma once

#include "content/kit/Kit.h"

namespace kit {

/// What tells one window from another: its names, its title, its size, its layer and its accent colour.
struct WindowStyle {
    static constexpr float tall = 0;

    /// Of the root: the class of the window's manager.
    std::string name;
    std::string_view icon;
    /// Leave it out for a title that the game writes.
    std::string_view titleKey = {};
    /// `tall` takes most of the screen's height, for lists.
    float height = tall;
    float width = 690;
    int depth = theme::depth::window;
    Color accent = theme::pink;
    // The objects are named after the manager's fields.
    std::string viewName = "modalView";
    std::string panelName = "itemWindow";
    std::string titleName = "title";
    /// Empty for a window whose body has a button that closes it.
    std::string closeName = "closeButton";
};

/// A dialog over a dimmed screen. It is built hidden and not blocking, with all its objects active.
struct Window {
    static constexpr float headerHeight = 112;

    /// Stays active: the place for the manager.
    SceneObject& root;
    CanvasGroup& view;
    /// What the pop-in scales.
    SceneObject& panel;
    /// The room under the header, inside the margins.
    SceneObject& body;
    Label& title;
    /// Escape clicks it; the caller says what a click does. None when the style has no `closeName`.
    Button* closeButton;
};

/// A hidden group over the whole screen that stops the pointer once it is opened.
CanvasGroup& Overlay(SceneObject& parent, std::string name, int depth, Color color);

Window AddWindow(SceneObject& parent, const WindowStyle& style);
/// Has the close button, and with it Escape, do what one of the window's answers does.
void CloseThrough(const Window& window, Button& answer);
/// A row for buttons along the bottom of a window's body. Their own boxes are ignored.
SceneObject& Footer(const Window& window);
/// The part of the body above the footer.
Box AboveFooter();
/// The one button of a window that only tells something, in the middle of the body's foot. Escape clicks it.
Button& OkButton(const Window& window);

/// The hidden screen that covers everything while a scene is left.
CanvasGroup& LoadingCover(SceneObject& parent, std::string name = "loadingCanvas");
/// A ring that turns while it is shown, also when the game is paused.
SceneObject& Spinner(SceneObject& parent, Box box);

}  // namespace kit
