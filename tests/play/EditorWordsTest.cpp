/*
 * Walks the room editor's tools and windows and compares their texts with a table for the language
 * in use. The same walk runs twice per player, before and after a switch of language in the
 * settings, so it has to leave the editor as it found it.
 */
#include <gtest/gtest.h>

#include "content/rooms/RoomLayout.h"
#include "support/Decorator.h"

namespace {

// These are widget names, not shown texts. Their order must match the lists in Words, since the
// texts are compared position by position.
const char* const categoryTabs[] = {"all",  "chair",      "sofa",   "desk",  "bed",
                                    "lamp", "electrical", "drawer", "table", "other"};
const char* const surfaceTabs[] = {"wall", "floor", "waku", "roof"};

struct Words {
    int language;
    const char* editMode;
    const char* removeMode;
    /// Of two pieces at a limit of twenty.
    const char* count;
    std::vector<std::string> categories;
    std::vector<std::string> surfaces;
    /// Of the desk and of the first wall.
    std::string furnitureName;
    std::string materialName;
};

// Compared letter for letter, so a label reworded in the game has to be changed here too.
const Words japanese{
    language::japanese,
    "エディットモード",
    "削除モード",
    "設置数 2/20",
    {"全部", "イス", "ソファ", "デスク", "ベッド", "ランプ", "電化製品", "引き出し", "テーブル", "その他"},
    {"壁紙", "床", "縁", "天井"},
    "箱2",
    "ほしふるラベンダー"};
const Words other{language::english,
                  "EDIT MODE",
                  "删除移动",
                  "限制2/20",
                  {"ALL", "CHAIR", "SOFA", "DESK", "BED", "LAMP", "ELECTRICAL", "DRAWER", "TABLE", "OTHER"},
                  {"WALL", "FLOOR", "EDGE", "CEILING"},
                  "Box 2",
                  "Lavender Twinkle"};

// Builds each path from the row and the tab's name, such as tabs/chair/button, and keeps the order
// of the tabs.
std::vector<std::string> TabTexts(Decorator& player, std::string_view row, std::span<const char* const> tabs) {
    std::vector<std::string> texts;
    for (const char* tab : tabs) texts.push_back(player.Text(fmt::format("{}/{}/button", row, tab)));
    return texts;
}

/// Goes through every tool and window of the editor, reading what each says.
void ExpectWords(Decorator& player, const Words& words) {
    // With no tool open the mode and count labels are hidden. The second walk starts with this
    // check too, so it also proves that the first one closed its windows.
    EXPECT_FALSE(player.IsShown("labelRoot"));
    EXPECT_FALSE(player.IsShown("limitRoot"));
    player.Press("furnitureButton");
    player.Wait(0.3);
    EXPECT_EQ(player.Text("infoLabel"), words.editMode);
    EXPECT_EQ(player.Text("limitLabel"), words.count);
    EXPECT_EQ(TabTexts(player, "tabs", categoryTabs), words.categories);
    const std::string desk = player.CellOf(boxes::desk);
    EXPECT_EQ(player.Text(desk + "/nameLabel"), words.furnitureName);
    EXPECT_EQ(player.Text(desk + "/buttonLabel"), "30");
    player.Press("RoomItemDataManager/closeButton");
    EXPECT_FALSE(player.IsShown("labelRoot"));
    EXPECT_FALSE(player.IsShown("limitRoot"));

    player.Press("removeButton");
    EXPECT_EQ(player.Text("infoLabel"), words.removeMode);
    EXPECT_EQ(player.Text("limitLabel"), words.count);
    player.Press("doneButton");

    player.Press("materialButton");
    player.Wait(0.3);
    EXPECT_EQ(TabTexts(player, "buttonRoot", surfaceTabs), words.surfaces);
    EXPECT_EQ(player.Text("wall/Cell 0/nameLabel"), words.materialName);
    player.Key("Escape");
    player.Wait(0.3);
}

TEST(EditorWords, EveryToolAndTabSpeaksTheLanguageOfTheGameAndFollowsAChange) {
    // Both directions are tried, so a label that is right just because of the language at start
    // can't pass.
    for (const auto& [first, second] : {std::pair{&japanese, &other}, {&other, &japanese}}) {
        Decorator player({.edit =
                              [](VQJSaveData& save) {
                                  // Two pieces against the limit of twenty give the 2/20 in the
                                  // count label.
                                  save.roomSaveDataList.at(0).roomData = {{boxes::stool, {1, room::floorY, -2}},
                                                                          {boxes::desk, {-1, room::floorY, -2}}};
                              }},
                         Decorator::Catalogue::Boxes, {.language = first->language});
        ExpectWords(player, *first);
        player.Press("menu/settings");
        player.Press("langButton");
        player.Key("Escape");
        player.Wait(0.3);
        // The same player goes on without a restart, so windows already opened in the first
        // language must show the second.
        ExpectWords(player, *second);
    }
}

}  // namespace
