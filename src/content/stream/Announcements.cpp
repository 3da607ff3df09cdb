#include "career/tutorial/TutorialManager.h"
#include "content/career/Battle.h"
#include "content/stream/Motion.h"
#include "content/stream/StreamAreas.h"
#include "foundation/ui/ModalBaseManager.h"
#include "platform/ui/AnimatedText.h"
#include "platform/ui/Widget.h"
#include "stream/effects/EventManager.h"

using namespace kit;

namespace {

/// A line of animated text, over a band of light if it has a `band` colour.
struct Look {
    Box box;
    float size;
    Color color;
    Color outline;
    Color band = Color::Clear();
};

constexpr Span betweenColumns = Centre(750 - 2 * hud::columnWidth - 16);
constexpr Color deepPink = Color::Hex(0xB3175F);
constexpr Color deepBlue = Color::Hex(0x1B3FA0);
constexpr Color deepGold = Color::Hex(0x8A3D00);
constexpr Color paleGold = Color::Hex(0xFFF0A8);

/// The band lives beside the text, because a widget's children would be drawn over its label.
void FollowText(Image& band, const Label& label, const CanvasGroup& textGroup) {
    auto& group = band.Object().Add<CanvasGroup>();
    group.alpha = 0;
    band.EveryFrame(Phase::LateUpdate, [&band, &group, &label, &textGroup] {
        const float alpha = label.text.empty() ? 0 : textGroup.alpha;
        if (group.alpha == 0 && alpha > 0) Punch(band, 0.3f);
        group.alpha = alpha;
    });
}

AnimatedText& AddText(SceneObject& parent, std::string name, const Look& look) {
    SceneObject& slot = Group(parent, "slot", look.box);
    Image* band = look.band.a > 0 ? &Panel(slot, "band", {}, look.band, 56) : nullptr;
    Label& label = Text(slot, std::move(name), {Stretch(theme::gap), Stretch()},
                        {.size = look.size, .color = look.color, .align = Align::Centre, .outlined = true});
    label.outlineColor = look.outline;
    const auto& group = label.Object().Add<CanvasGroup>();
    if (band) {
        band->shadow = {look.band.WithAlpha(0.5f), 16, 0};
        Edge(*band, Color::White().WithAlpha(0.75f), 3);
        FollowText(*band, label, group);
    }
    return label.Object().Add<AnimatedText>();
}

/// The first milestones come with a tutorial page, whose box reaches up to the milestone's place on all but tall
/// screens. While a page is open the banner lies over the box's edge, which it would otherwise be cut by; moved higher
/// it would hide the avatar's mouth.
void LieOverTutorial(AnimatedText& text) {
    Widget& slot = *text.Object().Parent()->Get<Widget>();
    const auto isOpen = [] {
        const TutorialManager* tutorial = TutorialManager::Find();
        return tutorial && tutorial->modal && tutorial->modal->isOpen;
    };
    text.Watch(isOpen,
               [&slot](bool open) { slot.depth = open ? std::optional(theme::depth::tutorial + 1) : std::nullopt; });
}

/// Each has a place of its own, above the avatar's head or below its chin, since any of them can show together.
void AddStreamTexts(EventManager& events, SceneObject& layer) {
    constexpr float top = hud::topBarHeight + 8;
    events.hyperChatEffect = AddText(
        layer, "hyperChatEffect", {{Centre(500), Top(top, 56)}, 33, paleGold, deepPink, theme::pink.WithAlpha(0.92f)});
    events.levelUpEffect =
        AddText(layer, "levelUpEffect", {{betweenColumns, Top(top + 52, 80)}, 62, paleGold, deepGold});
    events.skillEffect =
        AddText(layer, "skillEffect", {{betweenColumns, Top(top + 130, 72)}, 52, Color::Hex(0xC9F7FF), deepBlue});
    events.viewEffect =
        AddText(layer, "viewEffect",
                {{Centre(500), Around(0.572f, 112)}, 40, theme::text, deepBlue, theme::violet.WithAlpha(0.88f)});
    LieOverTutorial(*events.viewEffect);
    // Beside the chat, where the skills will later be.
    const Box helpPlace{Right(12, 290), Bottom(hud::menuTop + 56, 176)};
    events.tutorialTapHelpText =
        AddText(layer, "tutorialTapHelpText", {helpPlace, 32, theme::text, deepPink, theme::glass});
    events.collaborationText = AddText(layer, "collaborationText",
                                       {{Right(hud::columnWidth + 8, 250), Bottom(hud::menuTop + 8, 40)},
                                        23,
                                        theme::text,
                                        deepBlue,
                                        theme::violet.WithAlpha(0.9f)});
}

void AddBattleTexts(EventManager& events, SceneObject& layer) {
    const Box headline{Stretch(theme::margin), Around(0.2f, 190)};
    // The rival's first line comes while it shows.
    const Box belowBubble{Stretch(theme::margin), Top(battleBubbleBottom, 190)};
    events.battleStartEffect = AddText(layer, "battleStartEffect", {belowBubble, 130, paleGold, deepPink});
    events.battleWinEffect = AddText(layer, "battleWinEffect", {headline, 120, paleGold, deepGold});
    events.battleLoseEffect = AddText(layer, "battleLoseEffect", {headline, 110, Color::Hex(0xC5D2FF), theme::night});
    events.battleEffect = AddText(layer, "battleEffect",
                                  {{Centre(200), Bottom(theme::bannerHeight + 30, 60)}, 40, theme::text, deepBlue});
    events.battleEffect->Object().Get<Label>()->icon = IconCharacter("👆");
    events.battleHelpEffect =
        AddText(layer, "battleHelpEffect", {{Stretch(), Around(0.77f, 120)}, 84, theme::text, deepPink});
    events.rankUpEffect =
        AddText(layer, "rankUpEffect",
                {{Centre(440), Centre(104, -330)}, 68, paleGold, deepPink, theme::pink.WithAlpha(0.92f)});
    // It comes together with the message about the prize, and stands above it.
    events.rankUpEffect->Object().Parent()->Get<Widget>()->depth = theme::depth::message + 1;
}

SceneObject& AddLayer(SceneObject& parent) {
    SceneObject& layer = Group(parent, "EventManager");
    layer.Get<Widget>()->depth = theme::depth::effects;
    return layer;
}

}  // namespace

void AddAnnouncements(StreamScene& scene) {
    SceneObject& always = AddLayer(scene.root);
    auto& events = always.Add<EventManager>();
    AddStreamTexts(events, AddLayer(*scene.streamHud));
    AddBattleTexts(events, always);
}
