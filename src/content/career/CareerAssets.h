#pragma once

#include <vector>

#include "career/shop/PremiumItemManager.h"
#include "career/trophies/TrophySettingDataRow.h"
#include "career/tutorial/TutorialDataRow.h"
#include "content/career/BattleCues.h"

/// The tutorials, trophies, shop prices and battle staging of assets/career/.
struct CareerAssets {
    /// An income pack of the shop, sold for `price` diamonds. `hour` sets how much money it gives.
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
    BattleCues battleCues;

    CareerAssets();
};

/// Reads the shop's income packs, each with a one-character icon.
std::vector<CareerAssets::Pack> ReadPacks(const Asset& packs);
