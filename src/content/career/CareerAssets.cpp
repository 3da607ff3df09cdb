/*
 * Loads the career's data: tutorials, trophies, the battle's timelines, prices and ticket packs.
 * Each table has a reader that converts its rows and checks them with Require, so bad data is
 * reported at loading and not in the middle of play. The constructor runs these readers once and
 * keeps the results in its members. Tutorial pages with an action look it up in AnimationAssets,
 * so that service must be there first.
 */
#include "content/career/CareerAssets.h"

#include <algorithm>

#include "content/Texts.h"
#include "content/characters/AnimationAssets.h"
#include "platform/text/Utf8.h"

namespace {

// Numbering starts at 0, so tutorials 0 to 14 make 15 that the table must contain.
constexpr int lastNumberedTutorial = 14;

/// A row to a page; the pages of a tutorial follow one another.
std::vector<TutorialDataRowPtr> ReadTutorials(const Asset& table) {
    std::vector<TutorialDataRowPtr> tutorials;
    const auto has = [&](int id) { return std::ranges::count(tutorials, id, &TutorialDataRow::tutorialID) > 0; };
    for (const Asset& page : table.Items()) {
        const int id = page["tutorial"].Int();
        // Pages with the ids 3, 3, 4 give two tutorials, the first with two pages. With 3, 4, 3
        // the last page is refused, because has(3) is already true while the latest tutorial is 4.
        if (tutorials.empty() || tutorials.back()->tutorialID != id) {
            page.Require(!has(id), "stands apart from its tutorial's other pages");
            tutorials.push_back(std::make_shared<TutorialDataRow>(TutorialDataRow{.tutorialID = id}));
        }
        // A page without an action gets a null pointer, which users of textData have to expect.
        tutorials.back()->textData.push_back(
            {ReadTextRow(page), page.Has("action") ? Service<AnimationAssets>().Row(page["action"]) : nullptr});
    }

    // These are needed by name, on top of the numbered ones. The check runs after the whole table
    // is read, so the order of tutorials in it is free.
    std::vector<int> needed = {TutorialDataRow::moreFurniture, TutorialDataRow::firstLoss,
                               TutorialDataRow::reviewRequest};
    for (int id = 0; id <= lastNumberedTutorial; ++id) needed.push_back(id);
    for (const int id : needed) table.Require(has(id), fmt::format("tutorial {} is missing", id));
    return tutorials;
}

TrophyType ReadTrophyType(const Asset& name) {
    using enum TrophyType;
    return name.OneOf<TrophyType>({{"views", TOTAL_VIEW},
                                   {"money", TOTAL_MONEY},
                                   {"rank", USER_RANK},
                                   {"taps", TOTAL_TAP},
                                   {"upgrades", TOTAL_ITEM_LEVELUP},
                                   {"skins", TOTAL_SKIN_UNLOCK},
                                   {"editor", TOTAL_IN_EDITROOM},
                                   {"furniture", TOTAL_UNLOCK_ITEM},
                                   {"battles", TOTAL_BATTLE_COUNT},
                                   {"visits", TOTAL_IN_USERROOM},
                                   {"collaborations", TOTAL_COLLABO},
                                   {"skills", TOTAL_SKILL_EXEC},
                                   {"names", TOTAL_NAME_CHANGE},
                                   {"messages", TOTAL_MESSAGE_CHANGE}});
}

std::vector<TrophySettingDataRow> ReadTrophies(const Asset& table) {
    std::vector<TrophySettingDataRow> trophies;
    for (const Asset& row : table.Items()) {
        TrophySettingDataRow trophy{.tid = row["id"].Int(),
                                    .type = ReadTrophyType(row["type"]),
                                    .value = row["value"].Double(),
                                    .rewordPremiumMoney = row["diamonds"].Int()};
        // The new trophy isn't in the list yet, so a count of 0 means that its id is unique so
        // far.
        row.Require(std::ranges::count(trophies, trophy.tid, &TrophySettingDataRow::tid) == 0, "its id is taken");
        // For a rank a smaller number is the better one. A value of 2 is the lowest whole number
        // that passes; other types have no such limit.
        row.Require(trophy.type != TrophyType::USER_RANK || trophy.value > 1, "no rank is better than 1");
        // Has to come after the fields are filled and before push_back, which stores a copy.
        trophy.Rename();
        trophies.push_back(trophy);
    }
    return trophies;
}

}  // namespace

CareerAssets::CareerAssets()
    : tutorials(ReadTutorials(Asset::Load("career/tutorials.tsv"))),
      trophies(ReadTrophies(Asset::Load("career/trophies.tsv"))),
      battleCues(Asset::Load("career/battle.json")) {
    const Asset shop = Asset::Load("career/shop.json");
    prices.skinPrice = shop["skinPrice"].Int();
    ticketPrice = shop["ticketPrice"].Int();
    packs = ReadPacks(shop["packs"]);
}

// Keeps the packs in the order of the file.
std::vector<CareerAssets::Pack> ReadPacks(const Asset& packs) {
    std::vector<CareerAssets::Pack> read;
    for (const Asset& pack : packs.Items()) {
        // The icon is a single code point, made into a string of length 1 and then encoded. An
        // emoji such as U+1F3AB becomes four bytes of UTF-8, so it can't be kept as one char.
        read.push_back({ReadTextRow(pack), utf8::Encode(std::u32string(1, pack["icon"].Character())),
                        pack["hour"].Int(), pack["price"].Int()});
    }
    return read;
}
