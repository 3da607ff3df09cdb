#include "stream/wallets/ViewManager.h"

#include "stream/wallets/Amount.h"

void ViewManager::Start() {
    Watch([this] { return view; },
          [this](double) {
              LimitCheck();
              viewUpdateEvent.Publish(view);
          });
    // The watch misses an amount out of bounds that repeats the last frame's.
    Subscribe(Loop().On(Phase::Watches), [this] { LimitCheck(); });
}

void ViewManager::LimitCheck() {
    view = LimitedAmount(view, viewMax);
}
