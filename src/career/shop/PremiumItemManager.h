#pragma once

#include "foundation/scenes/SceneSingleton.h"

/// Authored prices, in diamonds.
struct PremiumItemPriceData {
    int skinPrice = 100;
};

/// Where both shops find the price of a look and what a video pays.
class PremiumItemManager : public SceneSingleton<PremiumItemManager> {
public:
    /// What a video watched in either shop pays.
    static constexpr int videoDiamonds = 50;

    PremiumItemPriceData data;
};
