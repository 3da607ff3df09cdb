/*
 * Builds the stream's skill buttons, the help window that lists the skills, and the notice of an
 * unlocked skill. AddSkills walks the skill rows once, makes a button and a help entry from the
 * same shared row, and ties both to the tutorial that the skill's id maps to. From then on a
 * watcher on the button's execution state drives its colours. The scene's skill column, help
 * button and stream HUD have to be set before AddSkills runs, as it dereferences them.
 */
#include "content/Texts.h"
#include "content/career/TutorialWindow.h"
#include "content/foundation/SharedWindows.h"
#include "content/stream/Motion.h"
#include "content/stream/StreamAreas.h"
#include "content/stream/StreamAssets.h"
#include "content/stream/UnlockCard.h"
#include "foundation/text/SystemTextDataLabel.h"
#include "stream/GameManager.h"
#include "stream/skills/NoticeSkilManager.h"
#include "stream/skills/SkilButton.h"
#include "stream/skills/SkilHelpView.h"

using namespace kit;

namespace {

/// Dark enough for every skill's icon to stand out.
constexpr Color discTop = Color::Hex(0x8A5CF0);
constexpr Color discBottom = Color::Hex(0x3D2AA0);

// Hands back the gradient, since that is what the button stores; the image sits on the same
// object, so callers fetch it from there.
Gradient& AddDisc(SceneObject& parent, std::string name, Box box, Color from, Color to) {
    return *Panel(parent, std::move(name), box, from, to, Image::round).Object().Get<Gradient>();
}

/// Gold while it is ready, cyan and glowing while it runs, and dim while it charges.
void ShowState(SkilButton& skill, Image& aura, Image& tag) {
    // The aura and the tag are captured by reference. Both lie under the skill's own object, so
    // they belong to the same subtree as the watcher.
    skill.Watch([&skill] { return skill.currentState; },
                [&](EXECUTION_STATE state) {
                    // A state that is neither CHAGE nor COUNTDOWN falls through to the last choice
                    // below and looks ready.
                    const bool isCharging = state == EXECUTION_STATE::CHAGE;
                    const bool isRunning = state == EXECUTION_STATE::COUNTDOWN;
                    aura.Object().SetActive(isRunning);
                    tag.color = isCharging ? theme::well : isRunning ? theme::cyan : theme::money;
                    skill.timeLabel->color = isCharging ? theme::text : theme::night;
                    skill.gaze->color = isCharging ? theme::card.Mix(theme::quietText, 0.25f) : Color::White();
                    skill.outline->Object().Get<Image>()->color = isCharging ? theme::card : Color::White();
                    // Changes the alpha alone, so the icon keeps its own hue when it comes back
                    // from half strength.
                    skill.icon->color.a = isCharging ? 0.5f : 1;
                });
}

/// Built as a ready skill, which is how one restored as ready stays.
SkilButton& AddSkillButton(SceneObject& column, SkilDataRowPtr row) {
    auto& skill = Group(column, "skill").Add<SkilButton>();
    skill.skilDataRow = std::move(row);
    // Takes no argument, so the row has to be stored first.
    skill.SetName();
    SceneObject& body = Group(skill.Object(), "SkilButton");
    // The negative inset lets the aura stick out 8 units around the body.
    Image& aura = Glow(body, "aura", Inset(-8), theme::cyan, 9);
    Pulse(aura, 0.06f, 0.7);
    skill.button = Group(body, "button").Add<Button>();
    SceneObject& face = skill.button->Object();

    Panel(face, "well", {}, theme::well.WithAlpha(0.9f), Image::round);
    // The inset leaves a ring of the well, 7 units wide, visible around the gauge.
    skill.gazeGrad = AddDisc(face, "gaze", Inset(7), discTop, discBottom);
    skill.gaze = skill.gazeGrad->Object().Get<Image>();

    skill.gaze->fill = Image::Fill::Radial;
    skill.gaze->isGauge = true;
    // Covers the whole face, and so the gauge as well; the frame keeps it to a ring.
    skill.outline = AddDisc(face, "outline", {}, theme::money, theme::cyan);
    skill.outline->Object().Get<Image>()->frame = 5;
    Image& glow = Glow(face, "iconGrad", Inset(24), Color::White().WithAlpha(0.3f), 10);
    skill.iconGrad = glow.Object().Add<Gradient>(theme::text, theme::money);
    skill.icon = Picture(face, "icon", {Centre(46), Centre(46, -4)});
    Image& tag = Panel(body, "tag", {Centre(84), Bottom(-7, 27)}, theme::money, Image::round);
    skill.timeLabel = Text(tag.Object(), "timeLabel", {}, {.size = 20, .align = Align::Centre}, "READY");
    // Comes last because the watcher uses timeLabel, gaze, outline and icon, which are empty until
    // the lines above set them.
    ShowState(skill, aura, tag);
    return skill;
}

/// A locked slot, which the entry covers once the skill is known.
SceneObject& AddHelpEntry(SceneObject& column, SkilDataRowPtr row) {
    SceneObject& slot = Panel(column, "slot", {}, theme::well.WithAlpha(0.4f)).Object();
    Caption(slot, "locked", Inset(theme::gap), "help.locked",
            {.size = 26, .color = theme::quietText.WithAlpha(0.75f), .align = Align::Centre, .icon = "lock"});

    auto& entry = Group(slot, "entry").Add<SkilHelpView>();
    entry.skilDataRow = std::move(row);
    entry.Rename();
    SceneObject& card = Card(entry.Object(), "SkilHelpView").Object();
    entry.icon =
        Picture(AddDisc(card, "disc", {Left(12, 84), Centre(84)}, discTop, discBottom).Object(), "icon", Inset(16));
    // The disc ends at 12 + 84 = 96, so text that starts at 112 stands 16 units clear of it.
    const Span beside = Stretch(112, theme::gap);
    entry.nameLabel = Localise(Text(card, "nameLabel", {beside, Top(8, 38)}, {.size = 28, .color = theme::money}));
    entry.infoLabel = Localise(Text(card, "infoLabel", {beside, Stretch(44, 6)}, {.size = 22, .bold = false}));
    // The entry goes out for revealing, not the slot: the slot with its lock stays in the column,
    // so the list keeps its length and order while skills are unknown.
    return entry.Object();
}

void AddSkillNotice(StreamScene& scene) {
    const UnlockCard card = AddUnlockCard(*scene.streamHud, "NoticeSkilManager", "skill.notice");
    // The manager goes on the root, which stays active while the card is hidden. Wire returns the
    // manager it was given, so the list can be set in the same chain. The card is a bundle of
    // references and may go out of scope afterwards.
    card.Wire(card.root.Add<NoticeSkilManager>()).skilDataList = Service<StreamAssets>().skills;
}

}  // namespace

void AddSkills(StreamScene& scene) {
    const Window help = AddWindow(scene.root, {.name = "helpWindow",
                                               .icon = "book-open-variant",
                                               .titleKey = "help.title",
                                               .height = 1080,
                                               .accent = theme::violet});
    ModalBaseManager& modal = AddModal(help);
    modal.Subscribe(scene.menu.help->clicked, [&modal] { modal.Open(); });
    SceneObject& entries = Column(help.body, "entries", {}, 0, 10).Object();

    // ReadSkills insists on ids that count up from 0, so if skilButtonList starts empty, a skill's
    // id is also its index there.
    for (const SkilDataRowPtr& row : Service<StreamAssets>().skills) {
        SkilButton& skill = AddSkillButton(*scene.skills, row);
        scene.gm.skilButtonList.emplace_back(skill);
        // The dereference relies on TutorialOf knowing the id, so a new skill in the table needs
        // its tutorial there too.
        const int tutorial = *NoticeSkilManager::TutorialOf(row->skilID);
        RevealWithTutorial(scene.root, skill.Object(), tutorial);
        RevealWithTutorial(scene.root, AddHelpEntry(entries, row), tutorial);
    }
    AddSkillNotice(scene);
}
