/*
 * Builds the stream's menu: a dock of six buttons along the bottom, two round buttons in the top
 * right corner and a column on either side. The buttons are kept in scene.menu, where later steps
 * find them. AddMenu therefore creates them first and then adds the "NEW" badges and the tutorial
 * steps, which dereference them.
 */
#include "content/career/TutorialWindow.h"
#include "content/stream/Motion.h"
#include "content/stream/StreamAreas.h"
#include "foundation/scenes/dev/DebugOnlyView.h"
#include "foundation/ui/NewTextManager.h"
#include "stream/GameManager.h"

using namespace kit;

namespace {

constexpr float edge = 12;

void AddDock(StreamMenu& menu, SceneObject& parent) {
    GridLayout& row = Row(parent, "dock", {Stretch(edge), Bottom(hud::menuBottom, hud::menuHeight)}, theme::tightGap);
    // Six cells of 114 take 684 units, to which five gaps are added; another button or a wider
    // cell has to fit between the dock's edges.
    row.cellSize.x = 114;
    SceneObject& dock = row.Object();
    menu.items = TileButton(dock, "items", {}, "🎤", "menu.items");
    menu.multipliers = TileButton(dock, "multipliers", {}, "👆", "menu.multipliers");
    menu.ladder = TileButton(dock, "ladder", {}, "🔥", "menu.ladder");
    menu.shop = TileButton(dock, "shop", {}, "🛍", "menu.shop");
    menu.editor = TileButton(dock, "editor", {}, "🏠", "menu.editor");
    menu.ranking = TileButton(dock, "ranking", {}, "🌏", "menu.ranking");
}

// The column runs from just below the top bar to just above the dock. Its height parameter is that
// of one cell, not of the column.
SceneObject& AddColumn(SceneObject& parent, std::string name, Span across, float height, float gap) {
    return Column(parent, std::move(name), {across, Stretch(hud::topBarHeight + 8, hud::menuTop + 8)}, height, gap)
        .Object();
}

SceneObject& AddNewBadge(const Ref<Button>& button, std::string name) {
    SceneObject& holder = Group(button->Object(), "NewTextManager");
    // The parent of what Badge returns is taken, so that the pulse and the manager act on the
    // whole tag and not just on its inner part.
    SceneObject& tag = *Badge(holder, std::move(name), {Left(-4, 70), Top(-14, 32)}, "NEW").Object().Parent();
    Pulse(*tag.Get<Widget>(), 0.1f, 0.8);
    return tag;
}

void AddNewBadges(SceneObject& root, const StreamMenu& menu) {
    auto& badges = root.AddChild("NewTextManager").Add<NewTextManager>();
    badges.itemButtonNew = AddNewBadge(menu.items, "itemButtonNew");
    badges.rankButtonNew = AddNewBadge(menu.ladder, "rankButtonNew");
    badges.shopButtonNew = AddNewBadge(menu.shop, "shopButtonNew");
    badges.helpNew = AddNewBadge(menu.help, "helpNew");
    badges.editNew = AddNewBadge(menu.editor, "editNew");
    badges.worldRankNew = AddNewBadge(menu.ranking, "worldRankNew");
}

/// The items are there from the start: the tutorial waits for the server, and the game must go on without one.
void RevealMenuInSteps(SceneObject& root, const StreamMenu& menu) {
    // Each number is the tutorial that reveals the button, so the shop, trophies and help share
    // step 4. The info and settings buttons aren't listed and are left as they are.
    const std::pair<Ref<Button>, int> steps[] = {{menu.multipliers, 2}, {menu.ladder, 3}, {menu.shop, 4},
                                                 {menu.trophies, 4},    {menu.help, 4},   {menu.editor, 6},
                                                 {menu.ranking, 7}};
    for (const auto& [button, tutorial] : steps) RevealWithTutorial(root, button->Object(), tutorial);
}

/// Seen only while the director's debug switch is on.
void AddDebugGrant(StreamScene& scene) {
    // The button goes into the side column, which must exist by now. Coming after trophies and
    // help, it doesn't move them.
    Button& grant = RoundButton(*scene.sideColumn, "debugGrant", {}, "bug", Tone::Danger);
    grant.Object().Add<DebugOnlyView>();
    scene.gm.Subscribe(grant.clicked, [&gm = scene.gm] { gm.DebugAddMoney(); });
}

}  // namespace

// Must run before AddItemWindows, which takes its opener buttons from scene.menu.
void AddMenu(StreamScene& scene) {
    SceneObject& parent = Group(*scene.streamHud, "menu");
    StreamMenu& menu = scene.menu;
    AddDock(menu, parent);

    const Span corner = Top(6, theme::touchSize);
    // The inset is the settings button's margin plus its width, so the two stand side by side
    // without a gap.
    menu.info = RoundButton(parent, "info", {Right(8 + theme::touchSize, theme::touchSize), corner}, "account");
    menu.settings = RoundButton(parent, "settings", {Right(8, theme::touchSize), corner}, "settings");

    scene.sideColumn = AddColumn(parent, "side", Left(edge, 92), 96, theme::gap);
    menu.trophies = TileButton(*scene.sideColumn, "trophies", {}, "🏆", "menu.trophies");
    menu.help = TileButton(*scene.sideColumn, "help", {}, "📖", "menu.help");
    // The right-hand column is left empty here and is passed on through the scene.
    scene.skills = AddColumn(*scene.streamHud, "skills", Right(edge, 92), 92, 12);

    AddDebugGrant(scene);
    AddNewBadges(scene.root, menu);
    RevealMenuInSteps(scene.root, menu);
    // The editor button is the one menu button whose click is handled here, apart from the debug
    // grant.
    scene.gm.Subscribe(menu.editor->clicked, [&gm = scene.gm] { gm.ChangeEditScene(); });
}
