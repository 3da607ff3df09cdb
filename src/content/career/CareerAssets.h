#pragma once

#include <vector>

#include "career/shop/PremiumItemManager.h"
#include "career/trophies/TrophySettingDataRow.h"
#include "career/tutorial/TutorialDataRow.h"

/// The tutorials, trophies and shop prices of assets/career/.
struct CareerAssets {
    struct Pack {
        SystemTextDataRow name;
        std::string icon;
        int hour = 0;
        int price = 0;
    };

    std::vector<TutorialDataRowPtr> tutorials;
    std::vector<TrophySettingDataRow> trophies;
    PremiumItemPriceData prices;
    int ticketPrice = 0;
    std::vector<Pack> packs;

    CareerAssets();
};
