/*
 * Plays the title scene and the next starts through a simulated player, first with sound saves and
 * then with stored files that are damaged, impossible or cannot be written. A case builds a
 * player, changes the save in memory or on disk, restarts or presses start, and then compares
 * three things: what the widgets show, what the game holds in memory and what the file holds.
 * Files are tampered with in the callback given to Restart, which runs between the closing and the
 * next start. A trouble message covers the scene, so it is closed through closeMessage before the
 * test goes on to play.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cfloat>
#include <fstream>
#include <nlohmann/json.hpp>

#include "foundation/save/MendSave.h"
#include "foundation/save/NewPlayer.h"
#include "foundation/save/VQJSaveDataMaanger.h"
#include "foundation/ui/MessageViewManager.h"
#include "platform/scene/SceneLoader.h"
#include "platform/ui/Image.h"
#include "platform/ui/Widget.h"
#include "stream/avatar/StreamerDataMaster.h"
#include "support/Career.h"
#include "support/Veteran.h"

namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

constexpr const char* closeMessage = "MessageViewManager/closeButton";

TEST(Title, ANewPlayerStartsInTheDevicesLanguageAndIsSavedOnlyByStart) {
    // Only the first element spells out its type; the braces after it are converted to the same
    // pair of language and text.
    for (const auto& [lang, start] : {std::pair{language::japanese, "配信スタート"}, {language::english, "Go Live!"}}) {
        Player player({.language = lang});
        EXPECT_EQ(player.Text("loadGameButton"), start);
        EXPECT_THAT(player.Text("verText"), testing::StartsWith("Version 1."));
        EXPECT_FALSE(player.IsShown("newGameButton"));
        // The game is closed and started again before the check, so a file written on closing
        // would be noticed too.
        player.Restart();
        EXPECT_FALSE(fs::exists(player.DataFolder() / "glowreach.json"));

        player.PressStart();
        // The scene change takes some frames, so the name and the stored file are read a second
        // after the press.
        player.Wait(1);
        EXPECT_EQ(player.SceneName(), "GameScene");
        EXPECT_TRUE(player.StoredSave().eventData.isInit);
        EXPECT_EQ(player.StoredSave().systemData.lang, lang);
    }
}

TEST(Title, TheSavedLanguageWinsOverTheDevices) {
    // The language is edited in the save alone and no device language is given, so the Japanese
    // button text below has to come from the save.
    Player player = VeteranAtTitle({.edit = [](VQJSaveData& data) { data.systemData.lang = language::japanese; }});
    player.Press("privacyButton");
    EXPECT_EQ(player.Text("privacyPolicyOK"), "同意する");
    // While the policy is open the start button behind it must not react; cancelling, without
    // agreeing, gives it back.
    EXPECT_FALSE(player.CanPress("loadGameButton"));
    player.Press("privacyPolicyCansel");
    EXPECT_TRUE(player.CanPress("loadGameButton"));
}

TEST(Title, ThePortraitIsTheWornSkinsElseTheDefaultLooks) {
    // Skin 1 has a row of its own, while -1 and 12345 have none and must both end at the default
    // row.
    for (const auto& [skin, isKnown] : {std::pair{1, true}, {-1, false}, {12345, false}}) {
        Player player = VeteranAtTitle({.skinID = skin});
        const StreamerDataRowPtr row = isKnown ? FindStreamer(skin) : StreamerDataMaster::Instance()->defaultData;
        // Without this check a missing icon would go unnoticed, because two null sprites compare
        // as equal below.
        ASSERT_TRUE(row && row->streamerIcon);
        EXPECT_EQ(player.GetDriver().Find("iconImage").at(0)->Object().Get<Image>()->sprite, row->streamerIcon);
    }
}

TEST(Title, TheGaugeFollowsTheLoadAndBlocksASecondPress) {
    Player player;
    // The real game scene is replaced by an empty one with two preparations that do nothing, so
    // the steps of the gauge do not depend on how long real content takes to load.
    Service<SceneLoader>().Register("GameScene", {.build = [](SceneObject&) {}, .preparations = {[] {}, [] {}}});
    player.Press("loadGameButton");
    std::vector<std::pair<std::string, float>> shown;
    // Label and gauge are read once a frame until the scene changes. The limit of 20 frames turns
    // a load that never ends into a failed check of the scene name instead of a hang.
    for (; player.SceneName() == "TitleScene" && shown.size() < 20; player.Frames(1)) {
        EXPECT_FALSE(player.CanPress("loadGameButton"));
        shown.emplace_back(player.Text("loadingLabel"), player.Fill("gaze"));
    }
    // Text and fill are stored as a pair, so 45% and 0.45 have to appear in the same frame; the
    // last frame before the change must show a full gauge.
    EXPECT_THAT(shown, testing::Contains(testing::Pair("Warming up: 45%", 0.45f)));
    EXPECT_THAT(shown.back(), testing::Pair("On air: 100%", 1.0f)) << "once the scene waits only to be let in";
    EXPECT_EQ(player.SceneName(), "GameScene");
}

TEST(SaveTrouble, ADamagedSaveIsKeptAndThePlayerIsToldWhatWasLoaded) {
    // Well-formed JSON of 17 bytes that lacks nearly all members. It parses, so it reaches a later
    // check than the file that is cut short.
    const std::string lacking = R"({"playerData":{}})";
    for (const std::string damage : {"cut short", "endless", "lacking its members"}) {
        // Three kinds of damage, each with and without a previous save, make six runs.
        for (const bool hasPrevious : {true, false}) {
            SCOPED_TRACE(fmt::format("{}, {}", damage, hasPrevious ? "previous" : "alone"));
            Player player = VeteranAtTitle({.premiumMoney = 77}, {.expectedErrors = {"is ", "is kept as"}});
            const fs::path folder = player.DataFolder();
            const fs::path kept = folder / "glowreach.unreadable-1.json";
            player.Restart(0, [&] {
                // The copy is taken before the damage is done, so the previous save is whole and
                // still holds the 77 diamonds.
                if (hasPrevious) fs::copy(folder / "glowreach.json", folder / "glowreach.previous.json");
                if (damage == "endless") {
                    // A link to an endless device stands in for a file without end: a reader that
                    // waits for the end of the file would never return. The old file goes first
                    // because a link cannot be created over an existing path.
                    fs::remove(folder / "glowreach.json");
                    fs::create_symlink("/dev/zero", folder / "glowreach.json");
                } else if (damage == "cut short") {
                    // A hundred bytes leave the start of the tree and no closing braces, so
                    // parsing has to fail.
                    fs::resize_file(folder / "glowreach.json", 100);
                } else {
                    std::ofstream(folder / "glowreach.json") << lacking;
                }
            });
            player.WaitFor(closeMessage);
            EXPECT_THAT(player.Text("messageLabel"), HasSubstr(hasPrevious ? "previous save" : "new player"));
            player.Press(closeMessage);
            player.PressStart();
            player.Frames(2);
            // Closing the message settles it; the game scene must not bring it up again.
            EXPECT_FALSE(player.Sees("couldn't be read"));
            // With a previous save the 77 come back, and without one a new player starts at 0.
            EXPECT_EQ(player.StoredSave().playerData.premiumMoney, hasPrevious ? 77 : 0);
            // The endless file has no size to compare, so the test asks whether the link itself
            // was moved. For the others the size shows that the original was kept as it was: 100
            // bytes when cut short, 17 when lacking its members.
            if (damage == "endless") {
                EXPECT_TRUE(fs::is_symlink(kept));
            } else {
                EXPECT_EQ(fs::file_size(kept), damage == "cut short" ? 100u : lacking.size());
            }
        }
    }
}

TEST(SaveTrouble, ImpossibleValuesArePutRightAndToldOnce) {
    for (const int lang : {language::english, language::japanese}) {
        // Rank 0 is the impossible value here. The 77 diamonds are valid and must survive the
        // mending, which may raise the rank to 1 and touch nothing else that is checked.
        Player player = VeteranAtTitle({.premiumMoney = 77, .currentRank = 0}, {.language = lang});
        player.WaitFor(closeMessage);
        EXPECT_THAT(player.Text("messageLabel"), HasSubstr(lang == language::english ? "put right" : "直して"));
        player.Press(closeMessage);
        player.PressStart();
        player.Frames(2);
        EXPECT_FALSE(player.IsShown("messageLabel"));
        // The second start reads the mended file, so finding something to mend again would show
        // the message once more.
        player.Restart();
        player.Frames(2);
        EXPECT_FALSE(player.IsShown("messageLabel"));
        EXPECT_EQ(player.StoredSave().playerData.currentRank, 1);
        EXPECT_EQ(player.StoredSave().playerData.premiumMoney, 77);
        std::ifstream kept(player.DataFolder() / "glowreach.damaged-1.json");
        // The empty braces are the end-of-stream iterator, so the whole file is read.
        const std::string damaged{std::istreambuf_iterator<char>(kept), {}};
        // The copy set aside holds the values from before the mending, hence still rank 0.
        EXPECT_EQ(FromJson<VQJSaveData>(damaged).playerData.currentRank, 0);
    }
}

TEST(SaveTrouble, AGameThatClosedUnsavedSaysSoAtTheNextStart) {
    Player player = Veteran({.premiumMoney = 1}, {.expectedErrors = {"was not saved", "left over"}});
    const fs::path obstacle = player.DataFolder() / "glowreach.json.tmp";
    // A directory under the name of the temporary file makes the write fail before the real save
    // is touched.
    fs::create_directory(obstacle);
    player.Save().playerData.premiumMoney = 2;
    // The obstacle is still there when the game closes, so the 2 is lost, and it is gone before
    // the next start, which can then read and write normally.
    player.Restart(0, [&] { fs::remove(obstacle); });
    player.WaitFor(closeMessage);
    EXPECT_THAT(player.Text("messageLabel"), HasSubstr("when it last closed"));
    // The start goes on from the last save that reached the disk, which has 1.
    EXPECT_EQ(player.Save().playerData.premiumMoney, 1);
    player.Press(closeMessage);
    player.Restart();
    player.Frames(2);
    EXPECT_FALSE(player.IsShown("messageLabel")) << "told once, though nothing has been saved since";
}

TEST(SaveTrouble, AFailedWriteIsToldInTheNextSceneWhichStillGetsTheNewestTree) {
    Player player = VeteranAtTitle({.premiumMoney = 1}, {.expectedErrors = {"was not saved", "left over"}});
    const fs::path obstacle = player.DataFolder() / "glowreach.json.tmp";
    // The same obstacle as in the test above, but here it stays through the scene change, so the
    // save made by the start button fails.
    fs::create_directory(obstacle);
    player.Save().playerData.premiumMoney = 2;
    player.PressStart();
    player.WaitFor(closeMessage);
    EXPECT_THAT(player.Text("messageLabel"), HasSubstr("couldn't be saved"));
    // A failed write leaves the older file whole: memory has 2 while the disk keeps 1.
    EXPECT_EQ(player.StoredSave().playerData.premiumMoney, 1);
    player.Press(closeMessage);
    player.Frames(2);
    EXPECT_FALSE(player.IsShown("messageLabel")) << "the message carried from the title is settled at once";

    // The directory is still in the way, so this save fails as well and has to be reported anew.
    VQJSaveDataMaanger::Instance()->Save();
    player.WaitFor(closeMessage);
    // A second message takes over the window while the first is unread. Closing it must bring the
    // first one back, and it takes another close to settle that one.
    MessageViewManager::Instance()->PremiumMoneyErrorText();
    player.Press(closeMessage);
    EXPECT_THAT(player.Text("messageLabel"), HasSubstr("couldn't be saved")) << "another message had taken its place";
    player.Press(closeMessage);
    EXPECT_FALSE(player.IsShown("messageLabel"));

    fs::remove(obstacle);
    // Loading now must not fall back to the 1 on disk. The unsaved tree with 2 is still the
    // newest, and the save after it proves that it was kept.
    VQJSaveDataMaanger::Instance()->Load();
    VQJSaveDataMaanger::Instance()->Save();
    EXPECT_EQ(player.StoredSave().playerData.premiumMoney, 2);
}

TEST(SaveTrouble, NoStoredValueStopsTheGame) {
    // Each on a whole tree, so that the values are read and played.
    for (const char* json :
         {R"({"playerData":{"currentRank":0,"skinID":12345,"money":"NaN","view":"-Infinity","battleTicket":-9},
                 "systemData":{"lang":-1,"soundSetting":-1,"quality":-1,"physics":-1},"skilData":[],
                 "dateTimeData":{"appEndTime":"x","lastBattleTime":"-1","totalPlayTime":-1},"roomSaveDataList":[]})",
          R"({"playerData":{"currentRank":999,"money":"Infinity","currentStage":-4,"gazeCurrentLife":"NaN"},
                 "itemData":[{"itemID":-3,"itemLevel":-3}],"skilData":[{"skilID":0,"lastExecution":null,"state":9}],"eventData":{"eventProgress":-1,
                 "tutorialProgress":99,"lastShowItemID":9999,"lastShowItemTapMultiplayID":-7},
                 "collaborationData":{"collaborationTargetID":12345}})"}) {
        SCOPED_TRACE(json);
        Player player;
        nlohmann::json tree = nlohmann::json::parse(ToJson(NewPlayer()));
        // A merge patch replaces members of objects one by one but swaps arrays as a whole, so the
        // empty skilData really empties the list, and the null inside an array element stays a
        // null instead of deleting a member.
        tree.merge_patch(nlohmann::json::parse(json));
        player.Restart(0, [&] { std::ofstream(player.DataFolder() / "glowreach.json") << tree.dump(); });
        player.Frames(2);
        // Whether a message comes up is left open here; it only has to be out of the way before
        // the start button is pressed.
        if (player.IsShown("messageLabel")) player.Press(closeMessage);
        player.PressStart();
        player.Wait(2);
        player.Restart();
        // Reaching this line takes two starts and two seconds of play on the odd values, and the
        // save must still count as begun.
        EXPECT_TRUE(player.Save().eventData.isInit);
    }
}

TEST(SaveTrouble, ADamagedSaveOfALongPlayStillPlaysAndIsWrittenBackSound) {
    const struct {
        const char* damage;
        std::function<void(VQJSaveData&)> edit;
        // Whether the login bonus must be on offer after the start. It stays false unless a case
        // sets it.
        bool isBonusDue = false;
    } cases[] = {
        {"every time empty",
         [](VQJSaveData& save) {
             // With no stored time of the last bonus, one is due at once; this is the one case
             // that sets the flag.
             save.dateTimeData = {.lastBattleTime = "", .appEndTime = "", .loginBounsTime = "", .gamePlayTotalDay = 9};
             save.collaborationData = {.collaborationTargetID = 40, .lastExecution = ""};
             for (SkilSaveData& skill : save.skilData) skill.lastExecution = "";
         },
         true},
        {"earnings at the top, and a fame that makes every payment huge",
         [](VQJSaveData& save) {
             // DBL_MAX is the largest finite double, so a huge payment on top of it would become
             // infinity, which JSON has no number for.
             save.playerData.money = save.playerData.totalMoey = DBL_MAX;
             save.playerData.fame = 1e300;
         }},
        {"an endless fame", [](VQJSaveData& save) { save.playerData.fame = INFINITY; }},
        {"every option out of range",
         [](VQJSaveData& save) {
             save.systemData = {.lang = 7,
                                .soundSetting = 7,
                                .voiceSetting = -1,
                                .noticeetting = 9,
                                .vibrationSetting = 2,
                                .quality = 7,
                                .physics = -7};
         }},
        {"the last stage, an endless life and every item at its top level",
         [](VQJSaveData& save) {
             save.playerData.currentStage = 1e308;
             save.playerData.gazeCurrentLife = INFINITY;
             // INT_MAX leaves no room for one more level: adding 1 would overflow.
             for (ItemSaveData& item : save.itemData) item.itemLevel = INT_MAX;
             save.itemDataTap = {{0, INT_MAX}};
         }},
    };
    for (const auto& given : cases) {
        SCOPED_TRACE(given.damage);
        // All cases start from the same rich veteran, and the edit then overrides the members it
        // is about.
        Player player = VeteranAtTitle(
            {.money = 1e20, .view = 1e20, .currentStage = 300, .currentRank = 30, .edit = given.edit}, {.fps = 20});
        player.Frames(2);
        if (player.IsShown("messageLabel")) player.Press(closeMessage);
        player.PressStart();
        // Checked in both directions, so a bonus that turns up in another case fails as well.
        EXPECT_EQ(player.CanPress("LoginBonusManager/getButton"), given.isBonusDue);
        if (given.isBonusDue) {
            player.Press("LoginBonusManager/getButton");
            player.Press(closeMessage);
        }
        // Taps and a whole battle make the game calculate with the odd values and pay out, rather
        // than merely load them.
        for (int tap = 0; tap < 20; ++tap) player.Press("tapArea");
        StartBattle(player);
        FinishBattle(player);
        player.Focus(false);
        VQJSaveData stored = player.StoredSave();
        // MendSave works on the tree it is given and reports whether it changed anything, so it
        // gets a copy of what was stored once the game lost focus.
        EXPECT_FALSE(MendSave(stored)) << "what play writes needs no mending";
        player.Restart();
        player.Frames(2);
        EXPECT_FALSE(player.IsShown("messageLabel"));
    }
}

}  // namespace
