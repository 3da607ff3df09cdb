/*
 * Plays the two steps of a store review locally. The request is complete as soon as it is made,
 * while the launch opens a window and is complete once the player closes it.
 */
#include "content/samples/SampleStoreReview.h"

#include "content/kit/Window.h"
#include "platform/scene/Scene.h"

using namespace kit;

std::shared_ptr<const StoreReview::Operation> SampleStoreReview::RequestReviewInfo() {
    return std::make_shared<Operation>(Operation{.isDone = true, .reviewInfo = "sample"});
}

// Returns at once with an operation that isn't done yet; the caller has to watch `isDone`. The
// review info is ignored.
std::shared_ptr<const StoreReview::Operation> SampleStoreReview::LaunchReviewFlow(const std::string&) {
    const Window window = AddWindow(Service<Scene>().Root(), {.name = "SampleReview",
                                                              .icon = "star",
                                                              .titleKey = "review.title",
                                                              .height = 400,
                                                              .width = 640,
                                                              .depth = theme::depth::consent,
                                                              .accent = theme::money});
    Text(window.body, "stars", {Stretch(), Top(16, 84)}, {.size = 64, .color = theme::money, .align = Align::Centre},
         "★★★★★");
    Caption(window.body, "note", {Stretch(), Stretch(112, 0)}, "review.note",
            {.size = 28, .align = Align::Centre, .bold = false});
    window.view.SetOpen(true);

    const auto flow = std::make_shared<Operation>();
    // The handler shares ownership of the operation, so it can still be marked as done if the
    // caller has dropped it. It refers to the root object directly, because the local `window` is
    // gone by the time of the click.
    window.view.Subscribe(window.closeButton->clicked, [flow, &root = window.root] {
        flow->isDone = true;
        root.Destroy();
    });
    return flow;
}
