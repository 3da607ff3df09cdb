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

constexpr float gaugeHeight = 104;

/// The player's gauge has its portrait on the left, the rival's on the right.
BattleLifeGaze& AddGauge(SceneObject& area, bool isPlayer) {
    const Box place{Centre(710), Top(isPlayer ? 24 + gaugeHeight + theme::tightGap : 24, gaugeHeight)};
    SceneObject& object = Group(Group(area, isPlayer ? "lifeGazePlayer" : "lifeGazeEnemy", place), "BattleLifeGaze");
    const Color color = isPlayer ? theme::cyan : theme::pink;
    const Span beside = isPlayer ? Stretch(gaugeHeight + 10, 30) : Stretch(30, gaugeHeight + 10);
    Panel(object, "plate", {}, theme::glass, Image::round);

    auto& gauge = object.Add<BattleLifeGaze>();
    gauge.icon = Portrait(object, "icon", {isPlayer ? Left(0, gaugeHeight) : Right(0, gaugeHeight), Stretch()}, color);
    gauge.nameLabel =
        Text(object, "nameLabel", {beside, Top(8, 40)}, {.size = 28, .align = isPlayer ? Align::Start : Align::End});
    if (isPlayer) Prompt(*gauge.nameLabel, "ladder.you", {.size = 28});
    const Box bar{beside, Bottom(14, 40)};
    gauge.lifeGazeBar = Bar(object, "lifeGazeBar", bar, color.Mix(theme::violet, 0.4f), color);
    Label& life = Text(object, "life", bar, {.size = 22, .align = Align::Centre, .outlined = true});

    gauge.Watch([&gauge] { return gauge.lifeNow; },
                [&gauge, &life, &portrait = *gauge.icon->Object().Parent()->Get<Widget>()](double left) {
                    life.text = ToReadableString(left) + " / " + ToReadableString(gauge.lifeMax);
                    if (left < gauge.lifeMax) Punch(portrait, 1.18f);
                });
    return gauge;
}

SceneObject& AddTicketEffect(SceneObject& hud) {
    SceneObject& effect = Group(hud, "ticketEffectRoot");
    Image& aura = Panel(effect, "aura", Inset(-8), theme::money.WithAlpha(0.8f), 30);
    aura.frame = 20;
    aura.blur = 12;
    Image& tag = Panel(effect, "tag", {Left(theme::margin, 250), Bottom(theme::bannerHeight + 32, 60)}, theme::money,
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
    battle.lifeGazeArea = Group(hud, "lifeGazeArea");
    battle.lifeGazeEnemy = AddGauge(*battle.lifeGazeArea, false);
    battle.lifeGazePlayer = AddGauge(*battle.lifeGazeArea, true);
    battle.message = AddSpeechBubble(hud, "message", {Centre(690), Top(2 * gaugeHeight + 48, 130)});

    const Span bottom = Bottom(theme::bannerHeight + theme::gap, theme::touchSize);
    battle.giveupButton = ActionButton(hud, "giveupButton", {Right(theme::margin, 210), bottom},
                                       {.tone = Tone::Quiet, .icon = "flag", .key = "battle.giveUp", .textSize = 26});
    battle.debugWinButton = RoundButton(hud, "debugWinButton", {Centre(theme::touchSize), bottom}, "bug", Tone::Danger);
}
