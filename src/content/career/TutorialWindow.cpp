/*
 * Builds the tutorial's box and the gates that keep parts of the screen hidden until a tutorial
 * has been shown. AddTutorialWindow gives TutorialManager its data, label, button and modal, and
 * AddPageControls ties the button and the bar to the manager's state. RevealWithTutorial stands
 * apart and makes a separate gate for its target.
 */
#include "content/career/TutorialWindow.h"

#include "career/tutorial/TutorialManager.h"
#include "career/tutorial/TutorialProgressChangeView.h"
#include "content/career/CareerAssets.h"
#include "content/foundation/SharedWindows.h"

using namespace kit;

namespace {

/// The button lights up, and the bar beside it is full, once a tap will be taken.
void AddPageControls(SceneObject& box, TutorialManager& tutorial) {
    Button& next = ActionButton(box, "closeButton", {Right(theme::gap, 220), Bottom(theme::gap, theme::touchSize)},
                                {.icon = "play", .key = "tutorial.next"});
    // Gives the button a key as well, so a page can be turned without a tap.
    next.key = Button::escapeKey;
    tutorial.closeButton = next;
    Image& hold = Bar(box, "hold", {Stretch(32, 260), Bottom(50, 22)}, theme::cyan, theme::pink);
    // The manager is asked in each frame, so the button is locked for exactly as long as isPlay
    // holds, and the bar follows the same wait. LateUpdate comes after the manager's changes in
    // Update.
    next.EveryFrame(Phase::LateUpdate, [&] {
        next.interactable = !tutorial.isPlay;
        hold.fillAmount = tutorial.HoldProgress();
    });
}

}  // namespace

void AddTutorialWindow(SceneObject& root) {
    SceneObject& object = root.AddChild("TutorialManager");
    auto& tutorial = object.Add<TutorialManager>();
    tutorial.data = Service<CareerAssets>().tutorials;

    CanvasGroup& view = Overlay(object, "modalView", theme::depth::tutorial, theme::night.WithAlpha(0.2f));
    // Tall enough to cover an unlock card with its ribbon, which a new player often has waiting.
    Image& box = Panel(view.Object(), "itemWindow", {Centre(726), Bottom(216, 320)}, Color::Hex(0x45368A),
                       Color::Hex(0x2B2156), 36);
    box.shadow = {Color::Black().WithAlpha(0.45f), 20, 10};
    Edge(box, theme::cyan, 3);
    // Half of the tag's height of 52 lies above the box, so it sits across the upper edge.
    Image& tag = Panel(box.Object(), "tag", {Left(28, 250), Top(-26, 52)}, theme::cyan, Image::round);
    Caption(tag.Object(), "title", Inset(6), "tutorial.title",
            {.size = 26, .color = theme::night, .align = Align::Centre, .icon = "lightbulb"});
    // The text ends at 66 + 120 = 186 of the box's 320 units, which leaves the lower part to the
    // bar and the button.
    tutorial.infoLabel = Text(box.Object(), "infoLabel", {Stretch(32), Top(66, 120)}, {.size = 36});
    tutorial.infoLabel->vertical = Align::Start;
    AddPageControls(box.Object(), tutorial);

    // The modal needs both the overlay and the box, so it is put together once they exist.
    tutorial.modal = object.Add<ModalBaseManager>();
    tutorial.modal->modalView = view;
    tutorial.modal->itemWindow = box.Object();
}

void RevealWithTutorial(SceneObject& root, SceneObject& target, int tutorialID) {
    // The gate gets an object of its own under `root` and is not added to `target`, because it has
    // to go on working while the target is hidden.
    auto& gate = root.AddChild("TutorialProgressChangeView").Add<TutorialProgressChangeView>();
    gate.targetList = {target};
    gate.higherTutorialProgress = tutorialID;
    // It must read the tree that the controller loads.
    gate.startOrder = StartOrder::Counters;
}
