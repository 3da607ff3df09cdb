/*
 * Has the view count clamped and published once a frame, and clamps it on demand.
 */
#include "stream/wallets/ViewManager.h"

#include "stream/wallets/Amount.h"

void ViewManager::Start() {
    PublishOncePerFrame(*this, view, viewMax, viewUpdateEvent);
}

void ViewManager::LimitCheck() {
    view = LimitedAmount(view, viewMax);
}
