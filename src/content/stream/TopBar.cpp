/*
 * Builds the strip along the top of the streaming HUD: the LIVE mark and channel name, three
 * counters, and a gauge between the level badge and the income. The labels are stored in the
 * GameManager, through which their texts can be set later. Jumps are triggered by watching a
 * label's text, so whoever writes it need not ask for one. The channel button goes into the scene
 * for the name dialog that is built afterwards.
 */
#include <utility>

#include "content/stream/Motion.h"
#include "content/stream/StreamAreas.h"
#include "platform/ui/Canvas.h"
#include "stream/GameManager.h"
#include "stream/stage/LevelDataGUI.h"

using namespace kit;

namespace {

// These widths size a piece and also the margin its neighbour leaves for it, so the row stays
// aligned when one changes.
constexpr float liveWidth = 120;
constexpr float levelWidth = 132;
constexpr float incomeWidth = 190;

Image& AddPill(SceneObject& parent, std::string name, Box box, Color edge) {
    Image& pill = Panel(parent, std::move(name), box, theme::well.WithAlpha(0.78f), Image::round);
    Edge(pill, edge.WithAlpha(0.4f));
    return pill;
}

/// Makes `jumper` jump whenever the label's text changes.
void PunchOnChange(Component& jumper, const Label& label, float scale) {
    // The exchange stores the new text and yields the old one, and an empty old text means no
    // jump. So the first text appears quietly, while a change from "0" to "5" jumps. LateUpdate
    // lets it see text written in the same frame's update. The label is held by reference and has
    // to live as long as the jumper.
    jumper.EveryFrame(Phase::LateUpdate, [&jumper, &label, scale, seen = std::string()]() mutable {
        if (label.text != seen && !std::exchange(seen, label.text).empty()) Punch(jumper, scale);
    });
}

void AddChannel(StreamScene& scene, SceneObject& bar) {
    Image& live =
        Panel(bar, "live", {Left(0, liveWidth), Top(27, 46)}, Color::Hex(0xFF6B7D), Color::Hex(0xEE2F58), Image::round);
    live.shadow = {theme::danger.WithAlpha(0.55f), 12, 0};
    Pulse(Panel(live.Object(), "lamp", {Left(15, 14), Centre(14)}, theme::text, Image::round), 0.25f, 1.4);
    Text(live.Object(), "label", {Stretch(34, 10), Stretch()}, {.size = 27, .align = Align::Centre}, "LIVE");

    // The right margin keeps the width of two touch targets free at the end of the row.
    Button& button =
        TouchArea(bar, "channel", {Stretch(liveWidth + theme::gap, 2 * theme::touchSize), Top(6, theme::touchSize)});
    button.showsPress = true;
    const Box line{Stretch(), Centre(52)};
    Label& name = Text(button.Object(), "chNameLabel", line, {.size = 34, .outlined = true});
    name.wraps = false;
    Prompt(name, "stream.noName", {.size = 27, .color = theme::quietText, .outlined = true, .icon = "pencil"});
    scene.gm.chNameLabel = name;
    scene.channelButton = button;
}

Label& AddCounter(SceneObject& row, std::string name, std::string_view icon, Color color) {
    SceneObject& pill = AddPill(row, "counter", {}, color).Object();
    Image& glyph = Icon(pill, "glyph", {Left(10, 48), Centre(48)}, icon);
    Label& label = Text(pill, std::move(name), {Stretch(62, 20), Stretch(4)},
                        {.size = 35, .color = color, .align = Align::End}, "0");
    // The icon jumps in the label's place, so the digits hold still while they change.
    PunchOnChange(glyph, label, 1.3f);
    return label;
}

void AddCounters(GameManager& gm, SceneObject& bar) {
    SceneObject& row = Row(bar, "counters", {Stretch(), Top(100, 62)}, 10).Object();
    gm.viewLabel = AddCounter(row, "viewLabel", "👀", theme::text);
    gm.moneyLabel = AddCounter(row, "moneyLabel", "💰", theme::money);
    gm.premiumMoneyLabel = AddCounter(row, "premiumMoneyLabel", "💎", theme::diamond);
}

void AddGauge(GameManager& gm, SceneObject& bar) {
    SceneObject& row = Group(bar, "stage", {Stretch(), Top(174, 52)});
    // The gauge starts at 132 - 26 = 106, which tucks 26 units of it under the level badge. On the
    // right it stops 190 + 10 = 200 from the edge, 10 short of the income pill.
    SceneObject& gauge =
        Group(Group(row, "levelGazeGUI"), "LevelDataGUI", {Stretch(levelWidth - 26, incomeWidth + 10), Centre(44)});
    auto& view = gauge.Add<LevelDataGUI>();
    view.levelGaze = Bar(gauge, "levelGaze", {}, theme::violet, theme::cyan);
    // The left margin of 30 clears the 26 units that the badge covers.
    view.label =
        Text(gauge, "label", {Stretch(30, 12), Stretch()}, {.size = 25, .align = Align::Centre, .outlined = true});
    gm.levelGazeGUI = view;

    // Added after the gauge, whose left end it overlaps.
    Image& badge =
        Panel(row, "level", {Left(0, levelWidth), Stretch()}, Color::Hex(0xFF7DB6), Color::Hex(0xE83F8C), Image::round);
    Edge(badge, Color::White().WithAlpha(0.7f), 3);
    Text(badge.Object(), "caption", {Left(16, 34), Stretch(8, 2)}, {.size = 22}, "Lv");
    gm.levelLabel =
        Text(badge.Object(), "levelLabel", {Stretch(46, 14), Stretch(2)}, {.size = 34, .align = Align::Centre});
    // Dereferences levelLabel, so it has to follow the assignment above.
    PunchOnChange(badge, *gm.levelLabel, 1.4f);

    SceneObject& income = AddPill(row, "income", {Right(0, incomeWidth), Centre(44)}, theme::cyan).Object();
    gm.dpsLabel = Text(income, "dpsLabel", {Stretch(12), Stretch(2)},
                       {.size = 24, .color = theme::cyan, .align = Align::Centre, .icon = "trending-up"});
    gm.dpsLabel->wraps = false;
}

}  // namespace

void AddTopBar(StreamScene& scene) {
    SceneObject& bar = Group(*scene.streamHud, "topBar", {Stretch(theme::gap), Top(0, hud::topBarHeight)});
    // In a window wider than 3:4, as a maximised one on a desktop, the counters stay near their icons.
    bar.Get<Widget>()->maxWidth = Canvas::designSize.y * 3 / 4 - 2 * theme::gap;
    // The counters span 100 to 162 and the stage row 174 to 226, measured from the top, so the
    // bar's height of 236 holds both with 10 to spare.
    AddChannel(scene, bar);
    AddCounters(scene.gm, bar);
    AddGauge(scene.gm, bar);
}
