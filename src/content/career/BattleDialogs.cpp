/*
 * Builds the dialogs for starting a battle, for waiting and for a collaboration, and stores their
 * views, labels and buttons in the BattleManager. AddDialog gives them a common frame and
 * AddRefusal a common way to decline. What depends on the moment, such as the fighters' figures
 * and the state of the ticket, is followed by watches rather than written once. The battle opens a
 * dialog by raising its view's alpha, and the watches react to that.
 */
#include "career/battle/BattleLifeGaze.h"
#include "career/battle/BattleManager.h"
#include "content/Texts.h"
#include "content/career/Battle.h"
#include "content/kit/Window.h"
#include "content/stream/Motion.h"
#include "foundation/scenes/GameDirector.h"
#include "foundation/text/DoubleExtensions.h"
#include "stream/GameManager.h"
#include "stream/avatar/CustomPlayerManager.h"

using namespace kit;

namespace {

constexpr TextStyle question{.size = 32, .align = Align::Centre};
constexpr TextStyle aside{.size = theme::smallText, .color = theme::quietText, .align = Align::Centre, .bold = false};

/// The battle opens its dialogs by their alpha alone, so the bounce is added here.
Window AddDialog(BattleManager& battle, WindowStyle style) {
    // These fields are the same for the three dialogs and overwrite whatever the caller set;
    // title, height, accent and view name stay the caller's choice.
    style.name = "dialog";
    style.width = 650;
    style.depth = theme::depth::dialog;
    const Window window = AddWindow(battle.Object(), style);
    // The watched value is whether the alpha is above 0, not the alpha itself, so a fade from 0.1
    // to 1 counts as one opening and the panel isn't punched again at each step.
    window.view.Watch([&view = window.view] { return view.alpha > 0; },
                      [&panel = *window.panel.Get<Widget>()](bool isOpen) {
                          if (isOpen) Punch(panel, 1.08f);
                      });
    return window;
}

// The name differs from dialog to dialog, but the wording is shared. The caller must keep the
// returned button in the battle's field for that dialog.
Button& AddRefusal(const Window& window, SceneObject& footer, std::string name) {
    Button& button =
        ActionButton(footer, std::move(name), {}, {.tone = Tone::Quiet, .icon = "close", .key = "battle.notNow"});
    CloseThrough(window, button);
    return button;
}

// The tip, the note that a ticket is chosen and the ticket button share one place above the
// footer. With a ticket chosen the note shows; with one merely offered both texts are hidden and
// the button has the place; with neither the tip fills it.
void AddTicketChoice(BattleManager& battle, SceneObject& body) {
    const Box place{Stretch(), Bottom(theme::buttonHeight + theme::gap, theme::touchSize)};
    const Ref<Label> tip = Caption(body, "tip", place, "battle.tip", aside);
    const Ref<Label> chosen = Caption(body, "ticketChosen", place, "battle.ticket.chosen",
                                      {.color = theme::money, .align = Align::Centre, .icon = "🎫"});
    battle.ticketRoot = Group(body, "ticketRoot", place);
    battle.ticketButton = ActionButton(*battle.ticketRoot, "ticketButton", {},
                                       {.tone = Tone::Gold, .icon = "ticket", .key = "battle.ticket", .textSize = 28});
    battle.ticketUseText = TextRow("battle.ticket.use");
    battle.ticketCanselText = TextRow("battle.ticket.cancel");
    // Both flags are watched as a pair, so a change in either one refreshes the texts. The
    // activity of ticketRoot is read here and never set. The second lambda copies the handles
    // because it outlives this function's locals.
    battle.Watch([&battle] { return std::pair(battle.useBattleTicket(), battle.ticketRoot->IsActiveSelf()); },
                 [=](std::pair<bool, bool> ticket) {
                     const auto [isChosen, isOffered] = ticket;
                     chosen->Object().SetActive(isChosen);
                     tip->Object().SetActive(!isChosen && !isOffered);
                 });
}

/// A fighter's portrait over the number that decides the duel.
struct Corner {
    Ref<Image> portrait;
    Ref<Label> figure;

    static Corner Add(SceneObject& body, std::string name, float shift, Color color, std::string_view icon) {
        // The column is 200 wide, and shift moves its centre. With shifts of -170 and 170 the two
        // columns reach from -270 to -70 and from 70 to 270, which leaves 140 in the middle for
        // the "VS", 130 wide.
        SceneObject& corner = Group(body, std::move(name), {Centre(200, shift), Top(0, 222)});
        Image& portrait = Portrait(corner, "icon", {Stretch(), Top(0, 200)}, color);
        // The pill takes the lowest 46 of 222 units and so starts at 176, overlapping the bottom
        // 24 units of the portrait, which ends at 200.
        Image& pill = Panel(corner, "pill", {Stretch(10), Bottom(0, 46)}, theme::well, Image::round);
        Edge(pill, color);
        return {portrait, Text(pill.Object(), "figure", Inset(4), {.size = 28, .align = Align::Centre, .icon = icon})};
    }

    // Can be called again for another fighter, since it replaces both the picture and the figure.
    // The look must have been loaded, as it is taken by reference and read at once.
    void Show(const StreamerDataRow& look, double value) const {
        portrait->sprite = look.streamerIcon;
        figure->text = ToReadableString(value);
    }
};

void AddConfirmation(BattleManager& battle) {
    const Window window =
        AddDialog(battle, {.icon = "sword", .titleKey = "battle.title", .height = 730, .viewName = "confirmView"});
    const Corner player = Corner::Add(window.body, "player", -170, theme::cyan, "👆");
    const Corner rival = Corner::Add(window.body, "rival", 170, theme::pink, "💗");
    // The figures are read at each opening because tap damage and rival change between battles.
    // Building them in advance wouldn't work either: lifeGazeEnemy is set by AddBattleHud, which
    // runs after the dialogs. Before the view's alpha rises above 0, the battle needs targetData
    // and the enemy's lifeMax to be those of the coming rival, or the dialog shows the wrong
    // strength.
    battle.Watch([&view = window.view] { return view.alpha > 0; },
                 [=, &battle](bool isOpen) {
                     if (!isOpen) return;
                     player.Show(*CustomPlayerManager::Instance()->currentData,
                                 GameDirector::Instance()->gm->BattleTapDamage());
                     rival.Show(*battle.targetData->data, battle.lifeGazeEnemy->lifeMax);
                 });
    Text(window.body, "versus", {Centre(130), Top(60, 100)},
         {.size = 76, .color = theme::money, .align = Align::Centre, .outlined = true}, "VS");

    battle.confirmView = window.view;
    // Starts at 228, just under the corners, which end at 222.
    battle.label = Text(window.body, "label", {Stretch(), Top(228, 144)}, question);
    AddTicketChoice(battle, window.body);
    SceneObject& footer = Footer(window);
    battle.noButton = AddRefusal(window, footer, "noButton");
    battle.yesButton = ActionButton(footer, "yesButton", {}, {.icon = "sword", .key = "battle.start"});
}

void AddWaitingDialog(BattleManager& battle) {
    const Window window = AddDialog(battle, {.icon = "timer-sand",
                                             .titleKey = "battle.wait.title",
                                             .height = 560,
                                             .accent = theme::violet,
                                             .viewName = "confirmAlertView"});
    battle.confirmAlertView = window.view;
    Icon(window.body, "art", {Centre(130), Top(10, 130)}, "⏳");
    // Created without text, unlike the note below it, which has a fixed key.
    battle.labelAlert =
        Text(window.body, "labelAlert", {Stretch(), Top(156, 64)}, {.size = theme::titleText, .align = Align::Centre});
    Caption(window.body, "note", {Stretch(), Top(224, 80)}, "battle.wait.note", aside);
    SceneObject& footer = Footer(window);
    battle.noButtonAlert = AddRefusal(window, footer, "noButtonAlert");
    battle.videoButtonAlert = ActionButton(footer, "videoButtonAlert", {}, {.icon = "play-circle", .key = "ad.play"});
}

void AddCollaborationDialog(BattleManager& battle) {
    const Window window = AddDialog(battle, {.icon = "account-multiple",
                                             .titleKey = "collaboration.title",
                                             .height = 780,
                                             .accent = theme::cyan,
                                             .viewName = "confirmCollaborationView"});
    SceneObject& body = window.body;
    battle.confirmCollaborationView = window.view;
    // The glow has the same centre line as the portrait but is 20 units smaller, so what shows
    // around the portrait comes from its soft edge.
    Glow(body, "glow", {Centre(220), Top(20, 220)}, theme::cyan.WithAlpha(0.35f), 36);
    battle.iconCollaboration = Portrait(body, "iconCollaboration", {Centre(240), Top(10, 240)});
    battle.nameCollaboration =
        Text(body, "nameCollaboration", {Stretch(), Top(260, 54)}, {.size = theme::titleText, .align = Align::Centre});
    battle.authorCollaboration = Text(body, "authorCollaboration", {Stretch(), Top(314, 34)}, aside);
    // The pill is just a backing for the label; the battle gets the label and never sees the pill.
    Image& pill = Panel(body, "effect", {Centre(300), Top(364, 60)}, theme::well, Image::round);
    battle.labelEffectCollaboration =
        Text(pill.Object(), "labelEffectCollaboration", Inset(6),
             {.size = 34, .color = theme::money, .align = Align::Centre, .icon = "flash"});
    battle.labelCollaboration = Text(body, "labelCollaboration", {Stretch(), Top(436, 90)}, question);
    SceneObject& footer = Footer(window);
    battle.noButtonCollaboration = AddRefusal(window, footer, "noButtonCollaboration");
    battle.yesButtonCollaboration =
        ActionButton(footer, "yesButtonCollaboration", {}, {.icon = "account-multiple", .key = "collaboration.start"});
}

}  // namespace

void AddBattleDialogs(BattleManager& battle) {
    AddConfirmation(battle);
    AddWaitingDialog(battle);
    AddCollaborationDialog(battle);
}
