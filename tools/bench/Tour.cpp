/*
 * Walks one driver through the game's windows and scenes, and keeps how long each took to appear.
 * The constructor does the whole walk, so the results are complete once it returns. Each stage
 * relies on the scene and the open windows that the one before it left behind, so their order
 * matters. `Touch` leaves the frame that takes the click to its caller, and `Watch` or
 * `ChangeScene` then times it.
 */
#include "bench/Tour.h"

#include "bench/Measure.h"
#include "bench/Saves.h"
#include "career/battle/BattleManager.h"
#include "career/tutorial/TutorialManager.h"
#include "platform/services/Log.h"
#include "platform/services/Preferences.h"
#include "platform/services/StoreReview.h"
#include "platform/ui/ScrollList.h"

namespace {

// Also the number of frames that `Watch` wants to see a window in before it goes on.
constexpr int framesToRest = 20;
constexpr int mostFramesToShow = 600;
// Ten minutes at 60 frames a second, for what comes up in its own time. These frames are not
// drawn, so a long wait is cheap.
constexpr int mostFramesToComeUp = 10 * 60 * 60;

void LaunchTourist() {
    VQJSaveData save = FullRoom();
    save.playerData.currentRank = 10;
    save.playerData.channelName = "Tourist";
    StartGameWith(save);
}

/// Leaves another player's full room on the folder's server, without drawing anything.
void RegisterNeighbour(const std::filesystem::path& folder) {
    // This driver is gone when the function returns, before the tourist's own is made. What it
    // leaves behind is in the folder that both use.
    Driver neighbour({.seed = 2, .dataFolder = folder, .launch = LaunchTourist});
    GoLive(neighbour);
    neighbour.Press("menu/ranking");
    neighbour.Wait(1);
}

// `provide` is copied into the launch function. It runs first, so its services are there when the
// preferences are emptied and the save is stored.
DriverOptions Tourist(const std::filesystem::path& folder, const std::string& locale,
                      const std::function<void()>& provide) {
    RegisterNeighbour(folder);
    return {.locale = locale, .dataFolder = folder, .launch = [provide] {
                if (provide) provide();
                Service<Preferences>().DeleteAll();
                LaunchTourist();
            }};
}

}  // namespace

// `folder` is declared before `driver`, so its path is ready for the options here, and the folder
// outlives the game that uses it.
Tour::Tour(const std::string& locale, const std::function<void()>& provide)
    : driver(Tourist(folder.Path(), locale, provide)) {
    // Lets the title come to rest. These times are not kept.
    for (int frame = 0; frame < framesToRest; ++frame) TimedFrame();
    SeeGreetings();
    SeeMenus();
    SeeLadder();
    SeeEditor();
    SeeVisit();
    SeeSurprises();
    SeeBattle();
    for (const Times& times : {openings, sceneChanges}) {
        for (const auto& [name, taken] : times) Log::Debug("tour: {:6.1f} ms  {}", taken, name);
    }
}

void Tour::SeeGreetings() {
    // The next day, so that there is something to collect.
    driver.Skip(24 * 60 * 60);
    ChangeScene("loadGameButton");
    Watch("greetings", "LoginBonusManager/getButton");
    while (!driver.FindPressable("menu/items")) Close();
}

void Tour::SeeMenus() {
    for (const char* menu : {"items", "multipliers", "trophies", "help", "settings"}) {
        Open(fmt::format("menu/{}", menu), "closeButton");
        Close();
    }
    Open("menu/shop", "battleTicketButton");
    Open("battleTicketButton", "MessageViewManager/closeButton");
    Close();
    Open("ShopManager/adButton", "SampleVideo/closeButton");
    Close();
    // The Escape before this ended the video; this one closes the shop under it.
    Close();
    Open("menu/info", "nameButton");
    for (const char* button : {"nameButton", "messageButton"}) {
        Open(button, "enterButton");
        Close();
    }
    Close();
}

void Tour::SeeLadder() {
    Open("menu/ladder", "battleButton");
    Open("infoButton", "noButtonCollaboration");
    Close();
    Open("skinButton", "SkinShopManager/buyButton");
    Close();
    // Opening the ladder again writes to the same entry, which keeps the slowest frame of both
    // times.
    Open("menu/ladder", "battleButton");
    ScrollThrough("StreamerDataManager/scroller");
    Close();
}

void Tour::SeeEditor() {
    ChangeScene("menu/editor");
    Open("menu/settings", "closeButton");
    Close();
    Open("channel", "enterButton");
    Close();
    // The wall's page comes up first. The other surfaces are reached from page to page, so a
    // single Escape is enough after the loop.
    Open("materialButton", "wall/closeButton");
    for (const char* surface : {"floor", "waku", "roof"}) {
        Open(fmt::format("buttonRoot/{}/button", surface), fmt::format("{}/closeButton", surface));
    }
    Close();
    Open("resetButton", "okButton");
    Close();
    Open("furnitureButton", "RoomItemDataManager/closeButton");
    ScrollThrough("RoomItemDataManager/scroller");
    Open("setButton", "placeButton");
    // The room is already full, so placing one more piece brings up the error window.
    Open("placeButton", "errorWindow/closeButton");
    Close();
    Close();
    ChangeScene("back");
}

void Tour::SeeVisit() {
    driver.Wait(1);
    // The ranking has a room to visit because the neighbour opened its own ranking before this
    // game started.
    Open("menu/ranking", "roomButton");
    Open("roomButton", "roomMoveEnterButton");
    ChangeScene("roomMoveEnterButton");
    Watch("arrival", "likeButton");
    ChangeScene("back");
}

void Tour::SeeSurprises() {
    Await("CorporateProjectManager/adButton");
    Close();
    Provoke("SampleReview/emblem", [] { Service<StoreReview>().LaunchReviewFlow(""); });
    Close();
}

void Tour::SeeBattle() {
    Open("menu/ladder", "battleButton");
    Open("battleButton", "yesButton");
    Open("yesButton", "giveupButton");
    Provoke("confirmAlertView",
            [] { BattleManager::Instance()->ShowAlertConfirm(BattleManager::Instance()->targetData, 5); });
    Close();
    Provoke("TutorialManager/closeButton", [] { TutorialManager::Instance()->ShowTutorial(0, true); });
}

double Tour::TimedFrame() {
    return Milliseconds([this] { driver.Frames(1); }) + DrawMilliseconds(driver);
}

// The frame with the finger down is run, but its time is dropped. No frame follows the release, as
// `Driver::Press` would have it, because the one that handles the click is often the slow one and
// has to be timed.
void Tour::Touch(std::string_view path) {
    const Widget* widget = driver.FindPressable(path);
    if (!widget) throw DriverError(fmt::format("the tour can't press {}", path));
    const Vec2 centre = widget->WindowRect().Centre();
    driver.Down(centre);
    TimedFrame();
    driver.Up(centre);
}

// With a window that is first seen in frame 5 and stays, this runs 24 frames: 4 without it and 20
// with it. One that isn't seen in 20 of the first 600 frames ends the tour with an error.
void Tour::Watch(const std::string& name, std::string_view shown) {
    // A new entry starts at 0, and one that `Await` or `Provoke` has just filled is only ever
    // raised. The scene is part of the name, so the settings of the stream and of the editor stay
    // apart.
    double& slowest = openings[driver.SceneName() + " " + name];
    for (int frame = 0, framesShown = 0; framesShown < framesToRest; ++frame) {
        if (frame == mostFramesToShow) throw DriverError(fmt::format("the tour did not get to see {}", shown));
        slowest = std::max(slowest, TimedFrame());
        framesShown += !driver.Find(shown).empty();
    }
}

void Tour::Open(const std::string& button, std::string_view shown) {
    Touch(button);
    Watch(button, shown);
}

void Tour::Await(const std::string& shown) {
    double taken = 0;
    for (int frame = 0; driver.Find(shown).empty(); ++frame) {
        if (frame == mostFramesToComeUp) throw DriverError(fmt::format("{} did not come up", shown));
        // Overwritten each time round, so that only the frame that brought the window up counts,
        // and not the wait.
        taken = Milliseconds([this] { driver.Frames(1); });
    }
    openings[driver.SceneName() + " " + shown] = taken + DrawMilliseconds(driver);
    Watch(shown, shown);
}

// The action stands in for the click, so its own time is added to that of a frame.
void Tour::Provoke(const std::string& shown, const std::function<void()>& action) {
    openings[driver.SceneName() + " " + shown] = Milliseconds(action) + TimedFrame();
    Watch(shown, shown);
}

void Tour::Close() {
    driver.Key("Escape");
    TimedFrame();
}

void Tour::ChangeScene(std::string_view button) {
    // Read before the touch, since the loop below knows the new scene only by its different name.
    const std::string from = driver.SceneName();
    Touch(button);
    double taken = 0;
    for (int frame = 0; driver.SceneName() == from; ++frame) {
        if (frame == mostFramesToShow) throw DriverError(fmt::format("{} led nowhere", button));
        taken += TimedFrame();
    }
    sceneChanges[from + " to " + driver.SceneName()] = taken;
}

void Tour::ScrollThrough(std::string_view path) {
    constexpr float unitsToAFrame = 400;
    ScrollList& list = *driver.Find(path).at(0)->Object().Get<ScrollList>();
    list.SetScrollPosition(0);
    // Starting from -1 lets the first pass run at position 0. If the list stops at 1000, it is
    // shown at 0, 400, 800 and 1000; the next step leaves it at 1000, which is no gain, and the
    // loop ends.
    for (float before = -1; list.ScrollPosition() > before; list.SetScrollPosition(before + unitsToAFrame)) {
        TimedFrame();
        before = list.ScrollPosition();
    }
    list.SetScrollPosition(0);
    TimedFrame();
}
