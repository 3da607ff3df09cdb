/*
 * Puts the managers that open and close windows onto windows built by AddWindow. The two AddModal
 * forms differ in what the close button does, and AddMessageWindow wires a manager of its own plus
 * a notice that speaks through it.
 */
#include "content/foundation/SharedWindows.h"

#include "content/Texts.h"
#include "foundation/ui/MessageViewManager.h"
#include "foundation/ui/SaveTroubleNotice.h"

using namespace kit;

namespace {

ModalBaseManager& AddManager(const Window& window) {
    auto& modal = window.root.Add<ModalBaseManager>();
    modal.modalView = window.view;
    modal.itemWindow = window.panel;
    return modal;
}

}  // namespace

ModalBaseManager& AddModal(const Window& window, Button& answer) {
    // A close click is passed on as a click on the answer, and closing the modal is left to the
    // answer's handlers. The window must have a close button, as CloseThrough doesn't check for
    // null.
    CloseThrough(window, answer);
    return AddManager(window);
}

ModalBaseManager& AddModal(const Window& window) {
    ModalBaseManager& modal = AddManager(window);
    if (window.closeButton) modal.Subscribe(window.closeButton->clicked, [&modal] { modal.Close(); });
    return modal;
}

void AddMessageWindow(SceneObject& root) {
    const Window window = AddWindow(root, {.name = "MessageViewManager",
                                           .icon = "bell",
                                           .titleKey = "message.title",
                                           .height = 470,
                                           .width = 640,
                                           .depth = theme::depth::message,
                                           .accent = theme::cyan,
                                           .closeName = ""});
    auto& messages = window.root.Add<MessageViewManager>();
    messages.modalView = window.view;
    messages.itemWindow = window.panel;
    messages.messageLabel =
        Text(window.body, "messageLabel", {Stretch(theme::gap), AboveFooter().y}, {.size = 34, .align = Align::Centre});
    // The manager gets the OK button as its close button, since the empty closeName leaves
    // window.closeButton null.
    messages.closeButton = OkButton(window);

    auto& notice = window.root.Add<SaveTroubleNotice>();
    notice.messageView = messages;
    // Pairs each trouble with its row of the texts; a new SaveTrouble value needs an entry here to
    // have one.
    notice.texts = {{SaveTrouble::PreviousSaveUsed, TextRow("save.previousUsed")},
                    {SaveTrouble::NewPlayerMade, TextRow("save.newPlayer")},
                    {SaveTrouble::SaveRepaired, TextRow("save.repaired")},
                    {SaveTrouble::WriteFailed, TextRow("save.writeFailed")},
                    {SaveTrouble::LastPlayUnsaved, TextRow("save.lastPlayUnsaved")}};
}
