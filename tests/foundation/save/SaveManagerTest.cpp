/*
 * Checks how the player's save is created, written, read back, mended and kept beside its older
 * copies. Pure tests build a tree, damage it with a JSON merge patch and call MendSave on it. The
 * others write files into the data folder during Player's Restart, let the new run load them and
 * look at the pending SaveTroubles and the files left behind. The manager works on the tree that
 * player.Save() refers to, so a value set there is what its methods see, and Save stores it. The
 * final tests cover random picks and the encrypted records in the preferences.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>
#include <fstream>
#include <nlohmann/json.hpp>

#include "foundation/save/Encryption.h"
#include "foundation/save/MendSave.h"
#include "foundation/save/NewPlayer.h"
#include "foundation/save/SaveDataManager.h"
#include "foundation/save/SaveTroubles.h"
#include "foundation/save/SequenceExtensions.h"
#include "platform/services/ObjectStore.h"
#include "platform/services/Preferences.h"
#include "platform/services/Storage.h"
#include "support/BareScene.h"

namespace {

using nlohmann::json;

// Asked for at each use instead of being held, because a new scene or a restart brings another
// manager. It is dereferenced unchecked, so a scene with the managers must be up.
VQJSaveDataMaanger& Saves() {
    return *VQJSaveDataMaanger::Instance();
}

// Simulated hours from the stored time to now, positive for a time in the past.
double HoursSince(const TimeText& text) {
    return DateTimeManager::GetTimeElapsed(DateTimeManager::TextConvertDateTimeTime(text)).TotalHours();
}

TEST(SaveManager, ANewPlayersTreeUnderItsPersistedNames) {
    Player player = InBareScene({}, {.language = language::japanese, .zone = "JST-9"});
    const VQJSaveData& data = player.Save();
    EXPECT_THAT(*data.playerData.guid, testing::MatchesRegex("[0-9a-f]{64}"));
    // A new player's times lie in the past on purpose: an hour since the last battle, and a day
    // since the bonus, the skills and the collaboration, so that all of these are due at once.
    EXPECT_EQ(HoursSince(data.dateTimeData.lastBattleTime), 1);
    EXPECT_EQ(HoursSince(data.dateTimeData.loginBounsTime), 24);
    EXPECT_EQ(HoursSince(data.collaborationData.lastExecution), 24);
    ASSERT_EQ(data.skilData.size(), 20u);
    EXPECT_EQ(HoursSince(data.skilData[19].lastExecution), 24);

    json tree = json::parse(ToJson(data));
    EXPECT_EQ(tree["skilData"][19]["skilID"], 19);
    EXPECT_EQ(tree["skilData"][19]["state"], 1);
    // In a merge patch null removes a member. This takes out the random guid and the times, which
    // differ from run to run, and the skills, which were checked above. What is left can be
    // compared as a whole.
    tree.merge_patch(R"({"playerData": {"guid": null}, "skilData": null, "collaborationData": {"lastExecution": null},
        "dateTimeData": {"lastBattleTime": null, "appEndTime": null, "loginBounsTime": null}})"_json);
    // The keys are those of the stored files, odd spellings included. Changing one would leave
    // that value unfound in the saves that players already have. A null in this literal is a value
    // that must be there, unlike in the patch.
    EXPECT_EQ(tree, R"({
        "playerData": {"channelName": null, "message": "こんにちは", "money": 0, "premiumMoney": 0, "totalMoey": 0,
            "view": 0, "currentStage": 0, "currentRank": 50, "fame": 0, "battleTicket": 0, "gazeCurrentLife": 0,
            "skinID": -1, "emoteID": 0},
        "systemData": {"lang": 22, "lastShowItemIndex": 0, "soundSetting": 0, "voiceSetting": 1, "noticeetting": 0,
            "vibrationSetting": 1, "quality": 1, "physics": 1, "camSpeedX": 1, "camSpeedY": 1},
        "itemData": [{"itemID": 0, "itemLevel": 1}], "itemDataTap": [], "roomItemData": [], "skinData": [],
        "playerPosData": {"roomItemID": 0, "position": {"x": 0, "y": 0, "z": 0}, "rotation": {"x": 0, "y": 0, "z": 0}},
        "roomSaveDataList": [{"roomData": [],
            "roomMatData": {"wallMaterialID": 0, "floorMaterialID": 1, "wakuMaterialID": 0, "roofMaterialID": 0}}],
        "currentSelectRoomData": 0,
        "eventData": {"eventProgress": 0, "tutorialProgress": 0, "lastShowItemID": 0, "lastShowItemTapMultiplayID": -1,
            "isInitLose": false, "isOnlineBattle": false, "loseCount": 0, "isInit": false},
        "dateTimeData": {"gamePlayTotalDay": 0, "totalPlayTime": 0},
        "collaborationData": {"collaborationTargetID": -1},
        "serverData": {"id": -1, "roomTargetID": -1},
        "trophyData": {"tapCount": 0, "itemLevelUpCount": 0, "skinUnlockCount": 0, "inEditRoomCount": 0,
            "roomItemUnlockCount": 0, "battleCount": 0, "inUserRoomCount": 0, "collaborationLiveCount": 0,
            "skilExecutionCount": 0, "nameChangeCount": 0, "messageChangeCount": 0, "snsSendCount": 0},
        "trophyStateData": [], "appVersion": null})"_json);

    // A copy, because data refers to the live tree, which CreateInitData fills anew.
    const std::string firstGuid = *data.playerData.guid;
    Saves().CreateInitData();
    EXPECT_NE(data.playerData.guid, firstGuid);
}

TEST(SaveManager, ValuesThatPlayCantReachAreBroughtIntoItsRange) {
    Player player = InBareScene();
    struct Case {
        const char* damage;
        /// What the damaged values become; nothing else changes.
        const char* mended;
    };
    // The cases show the ranges: rank 1 to 50, tickets 0 to 10, whole stages from 0 up to 2^53,
    // beyond which a double can't hold each whole number. Endless money becomes the largest finite
    // double, but endless fame becomes 0. A switch that is neither 0 nor 1 becomes 1, and a tap
    // count of 1e20 ends at 2147483647.
    for (const Case& given : std::vector<Case>{
             {R"({"playerData": {"currentRank": 0}})", R"({"playerData": {"currentRank": 1}})"},
             {R"({"playerData": {"currentRank": 51}})", R"({"playerData": {"currentRank": 50}})"},
             {R"({"playerData": {"currentStage": "NaN"}})", R"({"playerData": {"currentStage": 0}})"},
             {R"({"playerData": {"currentStage": -4}})", R"({"playerData": {"currentStage": 0}})"},
             {R"({"playerData": {"currentStage": 12.5}})", R"({"playerData": {"currentStage": 12}})"},
             {R"({"playerData": {"currentStage": 1e300}})", R"({"playerData": {"currentStage": 9007199254740992.0}})"},
             {R"({"playerData": {"gazeCurrentLife": "NaN"}})", R"({"playerData": {"gazeCurrentLife": 0}})"},
             {R"({"playerData": {"money": "Infinity"}})", R"({"playerData": {"money": 1.7976931348623157e308}})"},
             {R"({"playerData": {"view": -1}})", R"({"playerData": {"view": 0}})"},
             {R"({"playerData": {"fame": "-Infinity"}})", R"({"playerData": {"fame": 0}})"},
             {R"({"playerData": {"fame": "Infinity"}})", R"({"playerData": {"fame": 0}})"},
             {R"({"playerData": {"totalMoey": "NaN", "premiumMoney": -5}})",
              R"({"playerData": {"totalMoey": 0, "premiumMoney": 0}})"},
             {R"({"playerData": {"battleTicket": 11}})", R"({"playerData": {"battleTicket": 10}})"},
             {R"({"itemDataTap": [{"itemID": 3, "itemLevel": -2}]})",
              R"({"itemDataTap": [{"itemID": 3, "itemLevel": 0}]})"},
             {R"({"eventData": {"eventProgress": -1}})", R"({"eventData": {"eventProgress": 0}})"},
             {R"({"eventData": {"lastShowItemTapMultiplayID": -7}})",
              R"({"eventData": {"lastShowItemTapMultiplayID": -1}})"},
             {R"({"dateTimeData": {"totalPlayTime": "Infinity"}})", R"({"dateTimeData": {"totalPlayTime": 0}})"},
             {R"({"systemData": {"soundSetting": 5}})", R"({"systemData": {"soundSetting": 1}})"},
             {R"({"systemData": {"physics": -1}})", R"({"systemData": {"physics": 1}})"},
             {R"({"trophyData": {"tapCount": 1e20, "battleCount": -3}})",
              R"({"trophyData": {"tapCount": 2147483647, "battleCount": 0}})"},
         }) {
        SCOPED_TRACE(given.damage);
        // The damaged and the expected tree both start from this one new player. Two separate
        // players would differ in their guid and the test would fail on that.
        const json sound = json::parse(ToJson(NewPlayer()));
        json tree = sound;
        tree.merge_patch(json::parse(given.damage));
        // JSON has no numbers for NaN and infinity, so the patches give them as strings, and
        // reading turns them into the float values.
        VQJSaveData data = FromWholeJson<VQJSaveData>(tree.dump());
        // The return value tells whether anything was changed. The second call below must find
        // nothing, or a mended save would be reported as damaged again.
        EXPECT_TRUE(MendSave(data));
        json mended = sound;
        mended.merge_patch(json::parse(given.mended));
        EXPECT_EQ(json::parse(ToJson(data)), mended);
        EXPECT_FALSE(MendSave(data)) << "mended once for all";
    }

    // A time that reads as now at every reading takes a new player's: a battle at once, the bonus, the skills and a
    // collaboration due, and no reward for an absence.
    const struct {
        // A pointer to a member, so that one loop can damage and check different fields.
        TimeText DateTimeData::*field;
        std::string damage;
        double hoursSince;
    } times[] = {
        {&DateTimeData::lastBattleTime, "", 1},
        {&DateTimeData::loginBounsTime, "", 24},
        {&DateTimeData::loginBounsTime, "12:00", 24},
        {&DateTimeData::appEndTime, "not a time", 0},
        {&DateTimeData::appEndTime, std::to_string(DateTime::maxTicks + 1), 0},
    };
    for (const auto& given : times) {
        SCOPED_TRACE(given.damage);
        VQJSaveData data = NewPlayer();
        // The hour passes between making the player and mending, which shows that the new time is
        // counted back from the mending. The last battle then reads as 1 hour ago; counted from
        // the player's creation it would be 2.
        player.Skip(3600);
        data.dateTimeData.*given.field = given.damage;
        EXPECT_TRUE(MendSave(data));
        EXPECT_NEAR(HoursSince(data.dateTimeData.*given.field), given.hoursSince, 1e-3);
    }
    VQJSaveData data = NewPlayer();
    player.Skip(3600);
    // Skills and the collaboration lie outside DateTimeData, so the table above can't reach them.
    // Both get the day that makes them due.
    data.skilData[3].lastExecution = "";
    data.collaborationData.lastExecution = "-";
    EXPECT_TRUE(MendSave(data));
    EXPECT_NEAR(HoursSince(data.skilData[3].lastExecution), 24, 1e-3);
    EXPECT_NEAR(HoursSince(data.collaborationData.lastExecution), 24, 1e-3);
}

TEST(SaveManager, WhatPlayWritesIsNeverMended) {
    Player player = InBareScene();
    VQJSaveData data = NewPlayer();
    // A time that is absent is a legal value and not a damaged one.
    data.skilData[0].lastExecution = std::nullopt;
    // A clock set back since is seen to where the times are read.
    data.dateTimeData.loginBounsTime = DateTimeManager::DateTimeConvertText(DateTime::Now().AddDays(4000));
    data.dateTimeData.lastBattleTime = DateTimeManager::DateTimeConvertText(DateTime::Now().AddDays(400));
    EXPECT_FALSE(MendSave(data));
    // The highest and lowest values that still count as sound. In a double 2^53 + 1 rounds back to
    // 2^53, so a stage counter at its limit stays there when one is added.
    data.playerData = {.money = 1.7976931348623157e308,
                       .view = 1e300,
                       // Where a stage completed at the last stage leaves the counter.
                       .currentStage = 9007199254740992.0 + 1,
                       .currentRank = 1,
                       .battleTicket = 10,
                       .gazeCurrentLife = 1e300};
    // The largest count that is left alone, and so the edge of the range for taps.
    data.trophyData.tapCount = TrophySaveData::mostTaps;
    EXPECT_FALSE(MendSave(data));
}

/// A long-played tree, as every version of the game so far has stored it: each of them wrote every field there is.
/// A version that can't read it would lose its players' saves.
constexpr const char* firstReleaseSave = R"(
{"playerData":{"guid":"12d77c2b91eb48b38d3d6994945403e30df2380b050349cb8c241d725751bd40",
"channelName":"ひかりch","message":"こんにちは","money":1000000.0,"premiumMoney":120,"totalMoey":35000000.0,
"view":2500000.0,"currentStage":212.0,"currentRank":40,"fame":0.0,"battleTicket":3,"gazeCurrentLife":1834.5,
"skinID":44,"emoteID":0},"systemData":{"lang":22,"lastShowItemIndex":0,"soundSetting":0,"voiceSetting":1,
"noticeetting":0,"vibrationSetting":1,"quality":1,"physics":1,"camSpeedX":1.0,"camSpeedY":1.0},
"itemData":[{"itemID":0,"itemLevel":31},{"itemID":1,"itemLevel":12},{"itemID":2,"itemLevel":4}],
"itemDataTap":[{"itemID":0,"itemLevel":2}],"roomItemData":[{"roomItemID":5,"isPurchased":true},
{"roomItemID":12,"isPurchased":true}],"skinData":[{"streamerID":44,"isGet":true}],"skilData":[{"skilID":0,
"lastExecution":"-8584293268854775808","state":1},{"skilID":1,"lastExecution":"-8584293268854775808",
"state":1},{"skilID":2,"lastExecution":"-8584293268854775808","state":2},{"skilID":3,
"lastExecution":"-8584293268854775808","state":1},{"skilID":4,"lastExecution":"-8584293268854775808",
"state":1},{"skilID":5,"lastExecution":"-8584293268854775808","state":0},{"skilID":6,
"lastExecution":"-8584293268854775808","state":1},{"skilID":7,"lastExecution":"-8584293268854775808",
"state":1},{"skilID":8,"lastExecution":"-8584293268854775808","state":1},{"skilID":9,
"lastExecution":"-8584293268854775808","state":1},{"skilID":10,"lastExecution":"-8584293268854775808",
"state":1},{"skilID":11,"lastExecution":"-8584293268854775808","state":1},{"skilID":12,
"lastExecution":"-8584293268854775808","state":1},{"skilID":13,"lastExecution":"-8584293268854775808",
"state":1},{"skilID":14,"lastExecution":"-8584293268854775808","state":1},{"skilID":15,
"lastExecution":"-8584293268854775808","state":1},{"skilID":16,"lastExecution":"-8584293268854775808",
"state":1},{"skilID":17,"lastExecution":"-8584293268854775808","state":1},{"skilID":18,
"lastExecution":"-8584293268854775808","state":1},{"skilID":19,"lastExecution":"-8584293268854775808",
"state":1}],"playerPosData":{"roomItemID":0,"position":{"x":1.25,"y":0.0,"z":-0.75},"rotation":{"x":0.0,
"y":90.0,"z":0.0}},"roomSaveDataList":[{"roomMatData":{"wallMaterialID":2,"floorMaterialID":3,
"wakuMaterialID":1,"roofMaterialID":0},"roomData":[{"roomItemID":5,"position":{"x":0.5,"y":0.0,"z":1.2},
"rotation":{"x":0.0,"y":180.0,"z":0.0}},{"roomItemID":12,"position":{"x":-1.1,"y":0.0,"z":0.3},
"rotation":{"x":0.0,"y":0.0,"z":0.0}}]}],"currentSelectRoomData":0,"eventData":{"eventProgress":3,
"tutorialProgress":15,"lastShowItemID":2,"lastShowItemTapMultiplayID":0,"isInitLose":true,
"isOnlineBattle":false,"loseCount":0,"isInit":true},"dateTimeData":{"lastBattleTime":"-8584292440854775808",
"appEndTime":"-8584292404854775808","loginBounsTime":"-8584293268854775808","gamePlayTotalDay":6,
"totalPlayTime":15234.0},"collaborationData":{"collaborationTargetID":-1,
"lastExecution":"-8584293268854775808"},"serverData":{"id":17,"roomTargetID":17},
"trophyData":{"tapCount":40211.0,"itemLevelUpCount":49,"skinUnlockCount":1,"inEditRoomCount":4,
"roomItemUnlockCount":2,"battleCount":11,"inUserRoomCount":0,"collaborationLiveCount":0,
"skilExecutionCount":23,"nameChangeCount":1,"messageChangeCount":0,"snsSendCount":0},
"trophyStateData":[{"tid":0,"currentState":2},{"tid":3,"currentState":1}],"appVersion":"1.0.0"})";

TEST(SaveManager, ATreeThatLacksWhatEverySaveHoldsIsTakenForUnreadable) {
    const json whole = json::parse(firstReleaseSave);
    // Gives the first release's tree as text with one member taken out. It works on a copy, so the
    // cases don't add up, and at throws if the pointer's parent doesn't exist.
    const auto without = [&whole](const char* pointer) {
        json tree = whole;
        const json::json_pointer member(pointer);
        tree.at(member.parent_pointer()).erase(member.back());
        return tree.dump();
    };
    // Missing pieces of all sizes: the whole tree, the contents of a section, a section, a single
    // count, a member of one array element and the last top-level member. Even one missing value
    // makes the whole file unreadable; it isn't filled in with a default.
    for (const std::string& lacking :
         {std::string("{}"), std::string(R"({"playerData":{}})"), without("/playerData"),
          without("/trophyData/snsSendCount"), without("/skilData/3/state"), without("/appVersion")}) {
        for (const bool hasPrevious : {true, false}) {
            SCOPED_TRACE(fmt::format("{}, {}", lacking.substr(0, 60), hasPrevious ? "previous" : "alone"));
            // Logged errors fail a test unless they are announced, and loading such a file logs
            // both of these.
            Player player = InBareScene({}, {.expectedErrors = {"is damaged", "is kept as"}});
            // The function runs in the middle of the restart, so the files are in place before the
            // new run loads its save.
            player.Restart(0, [&] {
                std::ofstream(player.DataFolder() / "glowreach.json") << lacking;
                if (hasPrevious) std::ofstream(player.DataFolder() / "glowreach.previous.json") << firstReleaseSave;
            });
            EXPECT_THAT(Service<SaveTroubles>().pending,
                        testing::ElementsAre(hasPrevious ? SaveTrouble::PreviousSaveUsed : SaveTrouble::NewPlayerMade));
            // Rank 40 and a million in money come from the previous save, rank 50 and no money
            // from a new player.
            EXPECT_EQ(Saves().GetRanking(), hasPrevious ? 40 : 50);
            EXPECT_EQ(player.Save().playerData.money, hasPrevious ? 1e6 : 0);
            // The refused file is kept byte for byte under a numbered name, so nothing of it is
            // lost when the next save is written.
            EXPECT_EQ(Service<Storage>().Read("glowreach.unreadable-1.json", lacking.size()), lacking);
            // Saving normally moves the current file into the previous one's place. Here that
            // would put the unreadable tree over the good copy, so the old previous file must
            // still be there, or none if there was none.
            Saves().Save();
            // Not the tree that lacks it all.
            EXPECT_EQ(Service<Storage>().Read("glowreach.previous.json", ObjectStore::largestFile),
                      hasPrevious ? std::optional<std::string>(firstReleaseSave) : std::nullopt);
        }
    }
    Player player = InBareScene();
    player.Restart(0, [&] { std::ofstream(player.DataFolder() / "glowreach.json") << firstReleaseSave; });
    EXPECT_THAT(Service<SaveTroubles>().pending, testing::IsEmpty()) << "a tree of the first release lacks nothing";
    EXPECT_EQ(Saves().GetRanking(), 40);
    // Compared as parsed JSON, so the order of members and the way numbers are written don't
    // matter.
    EXPECT_EQ(json::parse(ToJson(player.Save())), json::parse(firstReleaseSave)) << "and loses nothing";
}

TEST(SaveManager, AMendedValueTakesThePreviousSavesWhereThatIsSound) {
    Player player = InBareScene();
    struct Case {
        const char* damage;
        const char* before;
        const char* mended;
    };
    // The previous save helps value by value and only where its own value is sound. Rank 999
    // becomes 40 if that was the rank before, but 50, the top of the range, if the earlier rank is
    // 0 and unsound itself. In the third case money is taken over while the other sum is NaN in
    // both trees and becomes 0. Items are matched by itemID and not by place: item 4 is second in
    // one list and first in the other, and still gets its level 7 back.
    for (const Case& given : std::vector<Case>{
             {R"({"playerData": {"currentRank": 999}})", R"({"playerData": {"currentRank": 40}})",
              R"({"playerData": {"currentRank": 40}})"},
             {R"({"playerData": {"currentRank": 999}})", R"({"playerData": {"currentRank": 0}})",
              R"({"playerData": {"currentRank": 50}})"},
             {R"({"playerData": {"money": "-Infinity", "totalMoey": "NaN"}})",
              R"({"playerData": {"money": 1e6, "totalMoey": "NaN"}})",
              R"({"playerData": {"money": 1e6, "totalMoey": 0}})"},
             {R"({"itemData": [{"itemID": 0, "itemLevel": 1}, {"itemID": 4, "itemLevel": -2}]})",
              R"({"itemData": [{"itemID": 4, "itemLevel": 7}, {"itemID": 0, "itemLevel": 1}]})",
              R"({"itemData": [{"itemID": 0, "itemLevel": 1}, {"itemID": 4, "itemLevel": 7}]})"},
             {R"({"systemData": {"soundSetting": 5}})", R"({"systemData": {"soundSetting": 0}})",
              R"({"systemData": {"soundSetting": 0}})"},
             {R"({"trophyData": {"tapCount": -1, "battleCount": -3}})",
              R"({"trophyData": {"tapCount": 900, "battleCount": 12}})",
              R"({"trophyData": {"tapCount": 900, "battleCount": 12}})"},
             {R"({"dateTimeData": {"gamePlayTotalDay": -1, "appEndTime": ""}})",
              R"({"dateTimeData": {"gamePlayTotalDay": 30, "appEndTime": "638000000000000000"}})",
              R"({"dateTimeData": {"gamePlayTotalDay": 30, "appEndTime": "638000000000000000"}})"},
         }) {
        SCOPED_TRACE(given.damage);
        const json sound = json::parse(ToJson(NewPlayer()));
        json tree = sound;
        json before = sound;
        json mended = sound;
        tree.merge_patch(json::parse(given.damage));
        before.merge_patch(json::parse(given.before));
        mended.merge_patch(json::parse(given.mended));
        VQJSaveData data = FromWholeJson<VQJSaveData>(tree.dump());
        const auto previous = FromWholeJson<VQJSaveData>(before.dump());
        // Without the second argument MendSave falls back on the ranges and a new player's values
        // alone.
        EXPECT_TRUE(MendSave(data, &previous));
        EXPECT_EQ(json::parse(ToJson(data)), mended);
    }
    // A skill's time is its button's, by position.
    VQJSaveData data = NewPlayer();
    VQJSaveData previous = NewPlayer();
    // Damages the fourth skill in one tree and gives the same position a known time in the other.
    // Text and not a time span is compared, so the value must be taken over unchanged.
    data.skilData[3].lastExecution = "";
    previous.skilData[3].lastExecution = "638000000000000000";
    EXPECT_TRUE(MendSave(data, &previous));
    EXPECT_EQ(data.skilData[3].lastExecution, "638000000000000000");

    // Through the store, from the file beside it.
    json tree = json::parse(firstReleaseSave);
    // The same two kinds of damage as above, but this time the game finds both files itself while
    // loading, and the repair is reported as such.
    tree.merge_patch(R"({"playerData": {"currentRank": 999, "money": "-Infinity"}})"_json);
    player.Restart(0, [&] {
        std::ofstream(player.DataFolder() / "glowreach.json") << tree.dump();
        std::ofstream(player.DataFolder() / "glowreach.previous.json") << firstReleaseSave;
    });
    EXPECT_THAT(Service<SaveTroubles>().pending, testing::ElementsAre(SaveTrouble::SaveRepaired));
    EXPECT_EQ(Saves().GetRanking(), 40);
    EXPECT_EQ(player.Save().playerData.money, 1e6);
}

TEST(SaveManager, AMendedTreeIsToldOnceAndTheFileKeptAsItWas) {
    Player player = InBareScene();
    json tree = json::parse(ToJson(NewPlayer()));
    // Only the rank is out of range. The money is there to show that sound values beside it stay
    // as they are.
    tree.merge_patch(R"({"playerData": {"currentRank": 999, "money": 5}, "eventData": {"isInit": true}})"_json);
    const std::string damaged = tree.dump();
    player.Restart(0, [&] { std::ofstream(player.DataFolder() / "glowreach.json") << damaged; });
    std::set<SaveTrouble>& troubles = Service<SaveTroubles>().pending;
    EXPECT_THAT(troubles, testing::ElementsAre(SaveTrouble::SaveRepaired));
    EXPECT_EQ(Saves().GetRanking(), 50);
    EXPECT_EQ(player.Save().playerData.money, 5);
    // With the notice cleared, a second load in the same run must not bring it back.
    troubles.clear();
    Saves().Load();
    EXPECT_THAT(troubles, testing::IsEmpty());
    // Stores the mended tree, so the restart finds a file with nothing to mend and stays silent.
    Saves().Save();
    player.Restart();
    EXPECT_THAT(Service<SaveTroubles>().pending, testing::IsEmpty());
    EXPECT_EQ(player.StoredSave().playerData.currentRank, 50);
    // The copy holds the bytes from before the mending. That there is no second one shows that
    // loading again didn't keep the same file twice.
    EXPECT_EQ(Service<Storage>().Read("glowreach.damaged-1.json", damaged.size()), damaged);
    EXPECT_FALSE(Service<Storage>().Exists("glowreach.damaged-2.json"));
}

TEST(SaveManager, ATreeThatWasNeverLoadedIsNeverWritten) {
    Player player = InBareScene();
    player.Save().playerData.money = 99;
    Saves().Save();
    // The new scene has a new manager, on which nothing has called Load. Its tree holds default
    // values, as the skin of -1 shows.
    Service<Scene>().Replace("Next", AddSceneManagers);
    EXPECT_EQ(Saves().GetSkinID(), -1);
    // Must do nothing: writing the defaults here would wipe out the 99 stored before.
    Saves().Save();
    EXPECT_EQ(player.StoredSave().playerData.money, 99);
}

// Of the 13 seconds before the restart, only the first 3 count: for 5 the window has no focus and
// for 5 more the time scale is 0. The 2 seconds after the restart bring the total to 5.
TEST(SaveManager, PlayTimeCountsFocusedUnpausedSecondsOnce) {
    Player player = InBareScene();
    player.Wait(3);
    player.Focus(false);
    player.Wait(5);
    player.Focus(true);
    Service<FrameLoop>().timeScale = 0;
    player.Wait(5);
    // Saving twice without time passing checks that seconds already added aren't added again.
    for (int savePoint = 0; savePoint < 2; ++savePoint) {
        Saves().UpdateTotalPlayTime();
        Saves().Save();
    }
    player.Restart();
    player.Wait(2);
    // The last two seconds were never stored by a call here, so the text includes time of the
    // current run.
    EXPECT_EQ(Saves().GetTotalPlayTime(), "00:00:05");
}

TEST(SaveManager, PlayTimeReadsAsATimeOfDay) {
    Player player = InBareScene();
    // Whole seconds are cut off and not rounded, so 59.9 shows 59. Days are dropped: 90061 is one
    // day and 3661 seconds and reads as 01:01:01. Values below zero or not finite show as zero.
    for (const auto& [seconds, text] : {std::pair{59.9f, "00:00:59"},
                                        {86400, "00:00:00"},
                                        {90061, "01:01:01"},
                                        {-5, "00:00:00"},
                                        {NAN, "00:00:00"},
                                        {INFINITY, "00:00:00"}}) {
        player.Save().dateTimeData.totalPlayTime = seconds;
        Saves().Save();
        // With no save before it to take a sound time from.
        Service<Storage>().Remove("glowreach.previous.json");
        Saves().Load();
        EXPECT_EQ(Saves().GetTotalPlayTime(), text) << seconds;
    }
}

TEST(SaveManager, RankSetsTheTapBonusAndTheFurnitureLimit) {
    Player player = InBareScene();
    struct Case {
        int rank, bonus, limit;
    };
    // The bonus is 50 less the rank and at least 1: rank 48 gives 2, rank 50 gives 1. The limit is
    // 20 from rank 42 up, jumps to 30 at 41 and then grows by 5 every five ranks, to 60 from 11
    // down. The table takes the ranks on both sides of each step. For INT_MIN the subtraction
    // would overflow an int, and the bonus has to stop at INT_MAX.
    for (const Case& given : std::vector<Case>{{999, 1, 20},
                                               {50, 1, 20},
                                               {48, 2, 20},
                                               {42, 8, 20},
                                               {41, 9, 30},
                                               {37, 13, 30},
                                               {36, 14, 35},
                                               {32, 18, 35},
                                               {31, 19, 40},
                                               {27, 23, 40},
                                               {26, 24, 45},
                                               {22, 28, 45},
                                               {21, 29, 50},
                                               {17, 33, 50},
                                               {16, 34, 55},
                                               {12, 38, 55},
                                               {11, 39, 60},
                                               {INT_MIN, INT_MAX, 60}}) {
        // Set directly in the tree, without a load in between, so no mending happens and the two
        // getters must cope with ranks out of range themselves.
        player.Save().playerData.currentRank = given.rank;
        EXPECT_EQ(Saves().GetRankingCount(), given.bonus) << given.rank;
        EXPECT_EQ(Saves().GetRoomSetItemLimit(), given.limit) << given.rank;
    }
}

TEST(SaveManager, TicketsStayWithinZeroToTenWhateverWasStored) {
    Player player = InBareScene();
    // A reference into the live tree, so it shows what the manager's calls have written.
    int& tickets = player.Save().playerData.battleTicket;
    // Stored value, result of adding one, result of using one. The result is brought into range
    // after the step and not before: using one of INT_MAX leaves 10, while using one of 10 leaves
    // 9. The extremes also check that adding and subtracting don't overflow.
    for (const auto [stored, added, used] :
         {std::array{0, 1, 0}, {9, 10, 8}, {10, 10, 9}, {INT_MAX, 10, 10}, {INT_MIN, 0, 0}}) {
        tickets = stored;
        Saves().AddBattleTicket();
        EXPECT_EQ(tickets, added) << stored;
        tickets = stored;
        Saves().UseBattleTicket();
        EXPECT_EQ(tickets, used) << stored;
    }
}

TEST(SaveManager, BattleMinutesAreWholeAndFollowTheClockFromWhereItWasSetBack) {
    Player player = InBareScene();
    Saves().UpdateLastBattleTime();
    // 299 seconds are 4 minutes and 59 seconds, and only whole minutes count.
    player.Skip(299);
    EXPECT_EQ(Saves().RankBattleIsPossibleTo(), 4);
    // The clock now stands 90 seconds before the battle. The answer is 0 and not negative, and
    // counting starts anew from this moment.
    player.Skip(-389);
    EXPECT_EQ(Saves().RankBattleIsPossibleTo(), 0);
    // 130 seconds from the new start are 2 whole minutes. Counted from the battle itself only 40
    // seconds would have passed, which would still give 0.
    player.Skip(130);
    EXPECT_EQ(Saves().RankBattleIsPossibleTo(), 2);
    Saves().BattleTimeReset();
    EXPECT_EQ(Saves().RankBattleIsPossibleTo(), 60);
    // A time as far in the future as can be stored is treated like a clock set back: the first
    // reading gives 0 and starts the count, so 300 seconds later it is 5.
    player.Save().dateTimeData.lastBattleTime = std::to_string(DateTime::maxTicks);
    EXPECT_EQ(Saves().RankBattleIsPossibleTo(), 0);
    player.Skip(300);
    EXPECT_EQ(Saves().RankBattleIsPossibleTo(), 5);
}

TEST(SaveManager, DoingAThingTwiceLeavesOneRecord) {
    Player player = InBareScene();
    // Both rounds use the same ids, so the second has to find and update the first one's records
    // instead of adding new ones.
    for (const int level : {1, 2}) {
        Saves().UpdateItemData(0, 10 * level, ItemDataType::TAP_MULTIPLY);
        Saves().RoomItemPurchased(4);
        Saves().UpdateGetSkin(9);
        Saves().TrophyUpdate(6, static_cast<TrophyStateSaveData::STATE>(level));
    }
    const VQJSaveData& data = player.Save();
    EXPECT_EQ(ToJson(data.itemDataTap), R"([{"itemID":0,"itemLevel":20}])");
    EXPECT_EQ(ToJson(data.roomItemData), R"([{"roomItemID":4,"isPurchased":true}])");
    EXPECT_EQ(ToJson(data.skinData), R"([{"streamerID":9,"isGet":true}])");
    EXPECT_EQ(ToJson(data.trophyStateData), R"([{"tid":6,"currentState":2}])");
    // The counters don't all follow the records. Levelling and buying furniture count both calls,
    // though one record is left, while a skin counts only the first time.
    EXPECT_EQ(ToJson(data.trophyData),
              ToJson(TrophySaveData{.itemLevelUpCount = 2, .skinUnlockCount = 1, .roomItemUnlockCount = 2}));
    // The two kinds of items have separate lists: item 0 is at 20 among the tap items and still at
    // a new player's 1 here. An item without a record has level 0.
    EXPECT_EQ(Saves().GetItemLevel(0, ItemDataType::NOMAL), 1);
    EXPECT_EQ(Saves().GetItemLevel(1, ItemDataType::TAP_MULTIPLY), 0);
    EXPECT_TRUE(Saves().isRoomItemPurchased(4) && Saves().HasGetSkin(9));
    EXPECT_FALSE(Saves().isRoomItemPurchased(9) || Saves().HasGetSkin(4));
}

TEST(RandomAt, ReachesEveryElementAndBearsAnEmptySequence) {
    const Engine engine;
    // An empty sequence gives a default-made element, here an empty string, and doesn't throw.
    EXPECT_EQ(SequenceExtensions::RandomAt(std::vector<std::string>()), "");
    std::set<int> drawn;
    // The chance that 50 even draws miss one of three elements is about 5 in a thousand million,
    // so a failure here points at the drawing and not at bad luck.
    for (int i = 0; i < 50; ++i) drawn.insert(SequenceExtensions::RandomAt(std::vector{1, 2, 3}));
    EXPECT_EQ(drawn, (std::set{1, 2, 3}));
}

TEST(SaveDataManager, ARecordIsKeptInThePreferencesUnderItsTypesName) {
    Player player = InBareScene();
    SaveDataManager records;
    EXPECT_TRUE(records.Save(ItemSaveData{3, 8}));
    // The restart shows that the record was really stored. The records object lives through it and
    // still reaches the preferences of the new run.
    player.Restart();
    EXPECT_EQ(records.Load<ItemSaveData>().itemLevel, 8);
    // A type that was never saved loads as a default-made record and not as an error.
    EXPECT_EQ(records.Load<CollaborationSaveData>().collaborationTargetID, -1);
    // The key is the type's own name and the stored text is encrypted JSON. Renaming the type
    // would therefore lose the records kept under its old name.
    EXPECT_EQ(Encryption::DecryptString(Service<Preferences>().Get("ItemSaveData")), R"({"itemID":3,"itemLevel":8})");

    Service<Preferences>().Set("ItemSaveData", "not a cipher text");
    // Text that can't be decrypted throws. Giving back a default here would make a damaged record
    // look like one that was never saved.
    EXPECT_THROW(records.Load<ItemSaveData>(), RecordError);
    // Deleting doesn't need a readable record, so it is a way out of the error above, and after
    // the restart loading gives the default level of 0 again.
    records.Delete<ItemSaveData>();
    player.Restart();
    EXPECT_EQ(records.Load<ItemSaveData>().itemLevel, 0);
}

}  // namespace
