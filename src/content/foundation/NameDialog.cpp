/*
 * Builds one modal window that serves two edits, with the mode choosing its object name, icon,
 * texts and length limit. AddNameDialog hands the window's view, panel, input and enter button to
 * a NameInputManager on the window's root, and OpenWith then ties a button elsewhere to its Open.
 */
#include "content/foundation/NameDialog.h"

#include "content/kit/Window.h"

using namespace kit;

namespace {

constexpr std::size_t longestName = 16;
constexpr std::size_t longestMessage = 40;

}  // namespace

NameInputManager& AddNameDialog(SceneObject& root, NameInputManager::MODE mode) {
    // Any mode other than CHANNEL_NAME is treated as the message, so a further mode would get the
    // message's texts and its limit of 40.
    const bool isName = mode == NameInputManager::MODE::CHANNEL_NAME;
    const Window window = AddWindow(root.AddChild(isName ? "nameModal" : "messageModal"),
                                    {.name = "NameInputManager",
                                     .icon = isName ? "pencil" : "message-text",
                                     .titleKey = isName ? "name.title" : "profile.title",
                                     .height = 490,
                                     .depth = theme::depth::dialog,
                                     .panelName = "window"});
    auto& dialog = window.root.Add<NameInputManager>();
    dialog.mode = mode;
    dialog.modalView = window.view;
    dialog.window = window.panel;
    Caption(window.body, "hint", {Stretch(theme::tightGap), Top(0, 90)}, isName ? "name.hint" : "profile.hint",
            {.size = 26, .color = theme::quietText, .align = Align::Centre, .bold = false});
    dialog.input = Field(window.body, "input", {Stretch(), Top(100, 124)},
                         isName ? "name.placeholder" : "profile.placeholder", isName ? longestName : longestMessage);
    dialog.enterButton = ActionButton(window.body, "enterButton", {Centre(340), Bottom(0, theme::buttonHeight)},
                                      {.icon = "check", .key = "common.ok"});
    dialog.enterButton->key = "Return";
    // Needs the close button, which AddWindow leaves null for an empty closeName.
    dialog.Subscribe(window.closeButton->clicked, [&dialog] { dialog.Close(); });
    return dialog;
}

void OpenWith(Button& opener, NameInputManager& dialog) {
    dialog.Subscribe(opener.clicked, [&dialog] { dialog.Open(); });
}
