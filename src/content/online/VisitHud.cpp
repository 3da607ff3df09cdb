/*
 * Builds the controls and messages over a visited room and stores in `RoomPreview` the widgets
 * that it has to reach later. Clicks go straight to the visit's methods, while the heart and the
 * hint follow its state by watching it or by checking it in each frame. The speech bubble is
 * shared: the hint reads it here, and the scene's greeting uses it afterwards, so it has to be in
 * `visit.message` before either is built.
 */
#include "content/online/VisitHud.h"

#include "career/battle/BattleMessage.h"
#include "content/Texts.h"
#include "content/career/SpeechBubble.h"
#include "content/foundation/SettingsWindow.h"
#include "content/kit/Window.h"
#include "content/rooms/Walker.h"
#include "online/visit/RoomInfoManager.h"
#include "online/visit/RoomInfoText.h"
#include "online/visit/RoomPreview.h"
#include "platform/tween/Tween.h"

namespace {

using namespace kit;

// Just enough for the name plate's two lines: the heading runs from 10 to 42, and the name, 50
// high and 12 above the bottom, from 42 to 92.
constexpr float barHeight = 104;

void AddTopBar(RoomPreview& visit) {
    SceneObject& bar = Group(visit.Object(), "topBar", {Stretch(theme::gap), Top(theme::margin, barHeight)});
    Button& back = RoundButton(bar, "back", {Left(0, 96), Centre(96)}, "arrow-left");
    back.key = Button::escapeKey;
    visit.Subscribe(back.clicked, [&visit] { visit.ChangeGameScene(); });
    // The settings window is added beside the visit, not under it, so the visit's object must
    // already have a parent.
    AddSettingsWindow(*visit.Object().Parent(),
                      RoundButton(Group(bar, "menu"), "settings", {Right(0, 96), Centre(96)}, "settings"));

    // The inset on both sides is the width of a round button plus a gap, which keeps the plate
    // clear of the back and settings buttons. If their 96 changes, this must too.
    Image& plate = Panel(bar, "namePlate", {Stretch(96 + theme::tightGap), Stretch()}, theme::glass, 32);
    Edge(plate, theme::cyan.WithAlpha(0.45f));
    Caption(plate.Object(), "heading", {Stretch(theme::margin), Top(10, 32)}, "visit.heading",
            {.size = 22, .color = theme::cyan, .align = Align::Centre, .icon = "home"});
    visit.chNameLabel = Text(plate.Object(), "chNameLabel", {Stretch(theme::margin), Bottom(12, 50)},
                             {.size = 36, .align = Align::Centre}, "…");
    Prompt(*visit.chNameLabel, "online.nameless", {.color = theme::quietText});
}

// The corner has the same bottom margin and the same height as the walking stick on the other
// side, so the two line up.
void AddLikeButton(RoomPreview& visit) {
    SceneObject& corner =
        Group(visit.Object(), "likes", {Right(theme::margin, 170), Bottom(visitControlsMargin, stickSize)});
    Button& button = RoundButton(corner, "likeButton", {Centre(148), Top(0, 148)}, "heart-outline", Tone::Primary);
    visit.Subscribe(button.clicked, [&visit] { visit.SetLike(); });

    Image& pill = Panel(corner, "count", {Stretch(), Bottom(0, 46)}, theme::glass, Image::round);
    Edge(pill, theme::pink.WithAlpha(0.6f));
    visit.likeCountLabel = Text(pill.Object(), "likeCountLabel", {Stretch(12), Stretch(2)},
                                {.size = 28, .align = Align::Centre, .icon = "heart", .iconColor = theme::pink}, "–");

    // This relies on `RoundButton` naming its icon "glyph". Both the child and its image are
    // dereferenced unchecked, so a new name there has to be followed here.
    Image& heart = *button.Object().Find("glyph")->Get<Image>();
    // The heart changes one way: it is filled once the like is sent, and nothing here brings the
    // outline back.
    heart.Watch([&visit] { return visit.isSendLike; },
                [&heart](bool isLiked) {
                    if (isLiked) heart.sprite = GlyphTexture(IconCharacter("heart"));
                });
}

// Builds one notice, which starts its own fade as soon as it is built. The fades are counted into
// `deleteTime`: with 3 seconds it fades in for 0.3, stays for 2.4 and fades out for 0.3.
// `deleteTime` must be at least 0.6, or the pause would be negative.
void BuildNotice(SceneObject& object) {
    object.Add<Widget>();
    auto& notice = object.Add<RoomInfoText>();
    Image& plate = Panel(object, "plate", {}, theme::glass, Image::round);
    notice.label = Text(plate.Object(), "label", {Stretch(20), Stretch(4)},
                        {.size = theme::smallText, .icon = "walk", .iconColor = theme::cyan});

    constexpr double fadeSeconds = 0.3;
    auto& fade = object.Add<CanvasGroup>();
    fade.alpha = 0;
    notice.Play(Tween::Field(fade, &CanvasGroup::alpha, 1, fadeSeconds)
                    .Then(Tween::Pause(notice.deleteTime - 2 * fadeSeconds))
                    .Then(Tween::Field(fade, &CanvasGroup::alpha, 0, fadeSeconds)));
}

void AddNotices(SceneObject& parent) {
    auto& notices = parent.AddChild("RoomInfoManager").Add<RoomInfoManager>();
    // The bottom offset adds up the controls' margin, the stick's height and one more margin, so
    // the notices stay above the stick, which stands on the same side.
    const Box aboveControls{Left(theme::margin, 600), Bottom(visitControlsMargin + stickSize + theme::margin, 300)};
    GridLayout& column = Column(notices.Object(), "rootArea", aboveControls, 52, theme::tightGap);
    column.alignment.y = 1;
    notices.rootArea = column.Object();
    notices.textTemplate = ObjectTemplate("RoomInfoText", BuildNotice);
    notices.namelessText = TextRow("online.nameless");
}

/// Says how to hear the owner's message, until the visitor has heard it.
void AddHint(RoomPreview& visit) {
    // `visitControlsMargin` is 48, so the hint lies from 120 to 172 above the bottom, level with
    // the stick and the like button.
    const Box betweenControls{Centre(316, 14), Bottom(visitControlsMargin + 72, 52)};
    SceneObject& hint = Panel(visit.Object(), "hint", betweenControls, theme::glass, Image::round).Object();
    Caption(
        hint, "label", {Stretch(14), Stretch(8)}, "visit.hint",
        {.size = theme::smallText, .align = Align::Centre, .icon = "comment-processing", .iconColor = theme::money});
    // Hidden until the first check below has decided, so that it doesn't flash up for an owner
    // without a message.
    hint.SetActive(false);
    // The step belongs to the visit and not to the hint, which it switches on and off itself. It
    // dereferences `visit.message`, so the bubble has to be there first.
    visit.EveryFrame(Phase::LateUpdate, [&hint, &bubble = *visit.message, isHeard = false]() mutable {
        // Once true it stays true, so the hint doesn't come back when the bubble closes. An owner
        // with an empty message never brings it up.
        isHeard |= bubble.isPlay;
        hint.SetActive(!isHeard && !bubble.defaultText.empty());
    });
}

}  // namespace

void AddVisitHud(RoomPreview& visit) {
    AddTopBar(visit);
    AddLikeButton(visit);
    AddNotices(visit.Object());
    visit.message = AddSpeechBubble(visit.Object(), "message", {Stretch(theme::margin), Top(152, 150)});
    AddHint(visit);

    // The message of a room that couldn't be loaded is to be seen over the cover.
    visit.loadingCanvas = LoadingCover(visit.Object());
    visit.loadingCanvas->Object().Get<Widget>()->depth = theme::depth::message - 1;
}
