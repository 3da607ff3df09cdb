/*
 * Runs the store's review request as a routine on a component that Instance finds in the scene or
 * creates. RequestReview starts ReviewFlow, which checks two store operations once per frame: the
 * first fetches the review info that the second needs.
 */
#include "online/ads/ReviewManager.h"

#include "platform/reactive/Routine.h"
#include "platform/scene/ObjectTemplate.h"
#include "platform/scene/Scene.h"
#include "platform/services/Log.h"
#include "platform/services/StoreReview.h"

namespace {

struct ReviewSlot {
    Ref<ReviewManager> instance;
};

Routine ReviewFlow() {
    StoreReview& store = Service<StoreReview>();
    const auto request = store.RequestReviewInfo();
    while (!request->isDone) co_await Wait::Frame();
    // A failed request ends the flow silently, as there is no info to launch with.
    if (request->failed) co_return;
    const auto launch = store.LaunchReviewFlow(request->reviewInfo);
    while (!launch->isDone) co_await Wait::Frame();
}

}  // namespace

ReviewManager* ReviewManager::Instance() {
    // A reference into the slot, so that what is found or created below is kept for later calls.
    Ref<ReviewManager>& instance = Service<ReviewSlot>().instance;
    if (!instance) instance = Service<Scene>().Root().GetInChildren<ReviewManager>();
    if (!instance) {
        const ObjectTemplate manager("ReviewManager", [](SceneObject& object) { object.Add<ReviewManager>(); });
        instance = manager.Instantiate().Get<ReviewManager>();
    }
    if (!instance) Log::Error("Not Found ReviewManager.");
    return instance.Get();
}

void ReviewManager::Wake() {
    Object().KeepAcrossScenes();
}

void ReviewManager::RequestReview() {
    Run(ReviewFlow());
}
