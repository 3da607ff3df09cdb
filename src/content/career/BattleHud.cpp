/*
 * Builds what lies on the screen during the duel: two life gauges, the rival's speech bubble, the
 * sign of an active ticket and the buttons. The parts hang under one "hud" object and are handed
 * to the BattleManager through its fields. After that the gauges look after themselves, as each
 * watches its own lifeNow and redraws its text. The dialogs and the staging read the same gauges,
 * so the fields must be set before either of them runs.
 */
#include "career/battle/BattleLifeGaze.h"
#include "career/battle/BattleManager.h"
#include "career/battle/BattleMessage.h"
#include "content/career/Battle.h"
#include "content/career/SpeechBubble.h"
#include "content/kit/Kit.h"
#include "content/stream/Motion.h"
#include "foundation/text/DoubleExtensions.h"

using namespace kit;

namespace {

constexpr float gaugesHeight = 176;
constexpr float portraitSize = 92;

/// Each gauge hangs over its fighter: the player's on the left, the rival's on the right.
BattleLifeGaze& AddGauge(SceneObject& area, bool isPlayer) {
    // Puts the portrait and the name on the outer edge, so the two gauges mirror each other around
    // the "VS".
    const auto outer = isPlayer ? Left : Right;
    const Box place{Slice(isPlayer ? 0 : 1, 2, 60), Stretch()};
    SceneObject& object = Group(Group(area, isPlayer ? "lifeGazePlayer" : "lifeGazeEnemy", place), "BattleLifeGaze");
    const Color color = isPlayer ? theme::cyan : theme::pink;

    auto& gauge = object.Add<BattleLifeGaze>();
    const Box bar{Stretch(), Top(theme::margin, 54)};
    gauge.lifeGazeBar = Bar(object, "lifeGazeBar", bar, color.Mix(theme::violet, 0.4f), color);
    // The bar that the gauge keeps is the inner, moving part. The outline belongs on its parent,
    // which must carry an Image; on the bar itself it would shrink along with the life.
    Edge(*gauge.lifeGazeBar->Object().Parent()->Get<Image>(), theme::text, 3);
    Label& life = Text(object, "life", bar, {.size = 27, .align = Align::Centre, .outlined = true});
    gauge.icon = Portrait(object, "icon", {outer(0, portraitSize), Bottom(0, portraitSize)}, color);
    const TextStyle nameStyle{.size = 28, .align = isPlayer ? Align::Start : Align::End, .outlined = true};
    gauge.nameLabel = Text(object, "nameLabel", {outer(portraitSize + 10, 244), Bottom(24, 48)}, nameStyle);
    // The label is 48 units high, room for one line at size 28, so a long name must not break into
    // a second.
    gauge.nameLabel->wraps = false;
    // The rival's label stays empty here, since the name depends on who is challenged.
    if (isPlayer) Prompt(*gauge.nameLabel, "ladder.you", nameStyle);

    // A hit punches the portrait, a refill doesn't: 150 left of 200 does, 200 of 200 just rewrites
    // the text. Changing lifeMax alone triggers nothing, so the text keeps the old maximum until
    // lifeNow changes too.
    gauge.Watch([&gauge] { return gauge.lifeNow; },
                [&gauge, &life, &portrait = *gauge.icon->Object().Parent()->Get<Widget>()](double left) {
                    life.text = ToReadableString(left) + " / " + ToReadableString(gauge.lifeMax);
                    if (left < gauge.lifeMax) Punch(portrait, 1.18f);
                });
    return gauge;
}

SceneObject& AddTicketEffect(SceneObject& hud) {
    SceneObject& effect = Group(hud, "ticketEffectRoot");
    // The negative inset lets the frame reach 8 units past the edges.
    Image& aura = Panel(effect, "aura", Inset(-8), theme::money.WithAlpha(0.8f), 30);
    aura.frame = 20;
    aura.blur = 12;
    Image& tag = Panel(effect, "tag", {Left(theme::margin, 230), Bottom(theme::bannerHeight + 30, 60)}, theme::money,
                       Image::round);
    Caption(tag.Object(), "label", Inset(8), "battle.ticket.active",
            {.size = 28, .color = theme::night, .align = Align::Centre, .icon = "ticket"});
    Pulse(tag, 0.05f, 0.6);
    return effect;
}

}  // namespace

void AddBattleHud(BattleManager& battle) {
    SceneObject& hud = Group(battle.Object(), "hud");
    battle.ticketEffectRoot = AddTicketEffect(hud);
    battle.lifeGazeArea = Group(hud, "lifeGazeArea", {Stretch(theme::gap), Top(0, gaugesHeight)});
    Text(*battle.lifeGazeArea, "versus", {Centre(64), Top(theme::margin, 54)},
         {.size = 40, .color = theme::money, .align = Align::Centre, .outlined = true}, "VS");
    battle.lifeGazeEnemy = AddGauge(*battle.lifeGazeArea, false);
    battle.lifeGazePlayer = AddGauge(*battle.lifeGazeArea, true);
    // The bubble gets what is left between the gauges and battleBubbleBottom: 324 - 176 = 148
    // units, less the margin. Taller gauges make the bubble shorter, and its lower edge stays
    // where other code expects it.
    constexpr float bubbleTop = gaugesHeight + theme::margin;
    battle.message =
        AddSpeechBubble(hud, "message", {Centre(690), Top(bubbleTop, battleBubbleBottom - bubbleTop)}, Align::End);
    // The rival's words stay readable over the numbers of taps high on the screen; the announcements still lie over it.
    battle.message->Object().Parent()->Get<Widget>()->depth = theme::depth::effects - 1;

    // Keeps both buttons in one row, clear of the banner.
    const Span bottom = Bottom(theme::bannerHeight + theme::gap, theme::touchSize);
    battle.giveupButton = ActionButton(hud, "giveupButton", {Right(theme::margin, 210), bottom},
                                       {.tone = Tone::Quiet, .icon = "flag", .key = "battle.giveUp", .textSize = 26});
    battle.debugWinButton = RoundButton(hud, "debugWinButton", {Centre(theme::touchSize), bottom}, "bug", Tone::Danger);
}
