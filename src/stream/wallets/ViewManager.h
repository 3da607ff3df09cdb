#pragma once

#include <limits>

#include "foundation/scenes/SceneSingleton.h"

/// The channel's total view count. It clamps and publishes as `BankManager` does.
class ViewManager : public SceneSingleton<ViewManager> {
public:
    double viewMax = std::numeric_limits<double>::max();
    Subject<double> viewUpdateEvent;

    ViewManager() { startOrder = StartOrder::Counters; }

    double View() const { return view; }
    void AddView(double value) { view += value; }
    void SetValue(double value) { view = value; }
    void LoadData(double value) { SetValue(value); }
    /// Clamps without publishing.
    void LimitCheck();

private:
    void Start() override;

    double view = 0;
};
