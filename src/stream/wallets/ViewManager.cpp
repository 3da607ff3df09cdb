#include "stream/wallets/ViewManager.h"

#include "stream/wallets/Amount.h"

void ViewManager::Start() {
    Watch([this] { return view; },
          [this](double) {
              LimitCheck();
              viewUpdateEvent.Publish(view);
          });
}

void ViewManager::LimitCheck() {
    view = LimitedAmount(view, viewMax);
}
