/*
 * Assembles the title scene from kit widgets and hands the TitleScene component those it works
 * with. BuildTitleScene adds the managers and the backdrop first, then the component, and each
 * helper adds its part under the screen and stores the widgets, dialogs and text rows in the
 * component's fields. Those fields are therefore complete only when the build ends. Later siblings
 * lie over earlier ones, so the order of the calls is also the order of the layers. What the
 * buttons do is left to the component, except for the one that opens the privacy dialog.
 */
#include "content/title/TitleScreen.h"

#include "content/Texts.h"
#include "content/characters/Characters.h"
#include "content/foundation/NameDialog.h"
#include "content/foundation/SceneManagers.h"
#include "content/foundation/SharedWindows.h"
#include "content/online/ConsentWindow.h"
#include "content/title/Logo.h"
#include "content/title/NightSky.h"
#include "foundation/scenes/TitleScene.h"

using namespace kit;

namespace {

void Tilt(SceneObject& object, float degrees) {
    object.localRotation = FromEuler(Vec3(0, 0, degrees));
}

// Needs at least two pictures in `words`, in reading order.
void AddLogo(SceneObject& parent, Span y, const std::vector<TexturePtr>& words) {
    SceneObject& logo = Group(parent, "logo", {Centre(750), y});
    // Added before the first word so that it lies beneath: the two overlap between 130 and 200
    // units from the top.
    Image& second = Picture(logo, "secondWord", {Stretch(60, 0), Top(130, 216)});
    second.sprite = words[1];
    Image& first = Picture(logo, "firstWord", {Stretch(), Top(0, 200)});
    first.sprite = words[0];
    Tilt(logo, 4);
    Bob(first.Object(), 4, 4);
    // A phase of 0.85 in a round of 4 seconds is the same as 0.6 seconds late, so the second word
    // trails the first.
    Bob(second.Object(), 4, 4, 0.85f);
    AddSparkle(logo, {Left(128, 76), Top(6, 76)}, theme::text, 0);
    AddSparkle(logo, {Right(10, 90), Top(190, 90)}, theme::money, 0.4f);
    AddSparkle(logo, {Left(66, 64), Top(214, 64)}, theme::money, 0.7f);
}

void AddChatBubble(SceneObject& parent, Box box, std::string_view icon, std::string_view key, float tilt) {
    Image& bubble = Panel(parent, "bubble", box, Color::White(), Color::Hex(0xE9E1FF), Image::round);
    bubble.shadow = {theme::night.WithAlpha(0.45f), 10, 5};
    Caption(bubble.Object(), "label", {Stretch(14), Stretch(6)}, key,
            {.size = 25, .color = theme::panel, .align = Align::Centre, .icon = icon});
    Tilt(bubble.Object(), tilt);
    // Bobbing changes only the position, so the tilt set above stays. Adding 1 keeps the phase
    // positive for a negative tilt: -3 gives about 0.73.
    Bob(bubble.Object(), 7, 3.4f, 1 + tilt / 11);
}

void AddAvatar(SceneObject& screen, TitleScene& title) {
    SceneObject& avatar = Group(screen, "iconRoot", {Centre(380), Around(0.55f, 380)});
    Glow(avatar, "halo", Inset(-14), theme::pink.WithAlpha(0.5f), 48);
    // Reaching 14 units past the avatar's 380 on each side makes the ring 408 across. It comes
    // after the halo and before the portrait, so it lies between them.
    Image& ring = Panel(avatar, "ring", Inset(-14), theme::cyan, theme::pink, Image::round);
    ring.frame = 9;
    title.iconImage = Portrait(avatar, "iconImage", {}, theme::text);
    title.iconRoot = avatar;

    Image& live =
        Panel(avatar, "live", {Centre(156), Bottom(-30, 54)}, Color::Hex(0xFF6B84), Color::Hex(0xF02F63), Image::round);
    Edge(live, theme::text, 4);
    Panel(live.Object(), "dot", {Left(24, 16), Centre(16)}, theme::text, Image::round);
    Text(live.Object(), "label", {Stretch(44, 14), Stretch()}, {.align = Align::Centre}, "LIVE");
    // Reaches 120 units past the avatar on both sides, 620 in all, to give a long name room. It
    // starts without a text.
    title.chName = Text(avatar, "chName", {Stretch(-120), Bottom(-84, 48)}, {.align = Align::Centre, .outlined = true});

    AddChatBubble(avatar, {Left(-158, 224), Top(26, 58)}, "👋", "title.chat1", 6);
    AddChatBubble(avatar, {Right(-160, 212), Top(112, 58)}, "💖", "title.chat2", -5);
    AddChatBubble(avatar, {Left(-150, 206), Bottom(48, 58)}, "🎉", "title.chat3", -3);
}

// The new-game and load-game buttons both come from here with the same box and the same key, so
// they cover each other exactly, and at most one of them should be active at a time.
Button& AddMainButton(SceneObject& screen, std::string name, std::string_view key) {
    const Box box{Centre(480), Around(0.82f, 128)};
    Button& button = ActionButton(screen, std::move(name), box, {.icon = "play", .key = key, .textSize = 46});
    button.key = "Return";
    button.Object().GetInChildren<Image>()->shadow = {theme::pink.WithAlpha(0.6f), 26, 0};
    return button;
}

void AddPrivacyDialog(SceneObject& screen, TitleScene& title) {
    const Window window = AddWindow(screen, {.name = "privacyPolicyView",
                                             .icon = "shield",
                                             .titleKey = "privacy.title",
                                             .height = 740,
                                             .accent = theme::cyan});
    ModalBaseManager& dialog = AddModal(window);
    Caption(window.body, "body", {Stretch(theme::gap), AboveFooter().y}, "privacy.body", {.size = 28, .bold = false});
    SceneObject& footer = Footer(window);
    title.privacyPolicyView = dialog;
    title.privacyPolicyCansel =
        ActionButton(footer, "privacyPolicyCansel", {}, {.tone = Tone::Quiet, .icon = "close", .key = "common.cancel"});
    title.privacyPolicyOK = ActionButton(footer, "privacyPolicyOK", {}, {.icon = "check", .key = "privacy.accept"});

    // A child of the screen and not of the window, so it can be pressed while the dialog is
    // closed. The component gets the dialog and its two answers but not this button, which is
    // wired up here.
    Button& opener = TouchArea(screen, "privacyButton", {Left(theme::margin, 260), Bottom(0, theme::touchSize)});
    opener.showsPress = true;
    Caption(opener.Object(), "label", {}, "privacy.open",
            {.size = theme::smallText, .color = theme::quietText, .icon = "shield"});
    dialog.Subscribe(opener.clicked, [&dialog] { dialog.Open(); });
}

void AddLoadingView(SceneObject& screen, TitleScene& title, const LogoAssets& logo) {
    title.loadingView = Overlay(screen, "loadingView", theme::depth::cover, Color::White());
    SceneObject& view = title.loadingView->Object();
    // The same two colours as the sky in AddNightSky; change them together to keep the cover and
    // the backdrop alike.
    view.Add<Gradient>(Color::Hex(0x120D2C), Color::Hex(0x47288A));
    AddLogo(view, Around(0.36f, 330), logo.words);
    // Label, bar and hint share the anchor 0.62 and differ only in their offsets of -56, 0 and 90,
    // so their spacing holds on a screen of any height. The label ends 31 units above the anchor
    // and the bar begins 18 above it, which leaves 13 between.
    title.loadingLabel =
        Text(view, "loadingLabel", {Centre(560), Around(0.62f, 50, -56)}, {.size = 34, .align = Align::Centre});
    title.gaze = Bar(view, "gaze", {Centre(560), Around(0.62f, 36)}, theme::pink, theme::cyan);
    Caption(view, "hint", {Centre(560), Around(0.62f, 90, 90)}, "title.hint",
            {.size = 26, .color = theme::quietText, .align = Align::Centre});
    title.loadingTextData = TextRow("title.loading");
    title.loadingComplateTextData = TextRow("title.loaded");
}

}  // namespace

void BuildTitleScene(SceneObject& root) {
    AddSceneManagers(root);
    AddStreamerDataMaster(root);
    AddNightSky(root);

    SceneObject& screen = Group(root, "TitleScene");
    auto& title = screen.Add<TitleScene>();
    title.nameInputCompText = TextRow("title.nameEntered");
    // Not a service, so that its megabytes of pixels end with the title. The loading view shows the same pictures.
    const LogoAssets logo;
    AddLogo(screen, Around(0.195f, 330), logo.words);
    // Hangs on the logo's anchor. The logo reaches 165 units below it and the tagline begins at
    // 196 - 22 = 174, so 9 units lie between them before the logo's tilt.
    Caption(screen, "tagline", {Centre(680), Around(0.195f, 44, 196)}, "title.tagline",
            {.size = 27, .color = Color::Hex(0xE6DFFF), .align = Align::Centre, .outlined = true});
    AddAvatar(screen, title);
    title.newGameButton = AddMainButton(screen, "newGameButton", "title.newGame");
    title.loadGameButton = AddMainButton(screen, "loadGameButton", "title.start");
    title.verText = Text(screen, "verText", {Right(theme::margin, 260), Bottom(0, theme::touchSize)},
                         {.size = theme::smallText, .color = theme::quietText, .align = Align::End});
    title.nameModal = AddNameDialog(screen, NameInputManager::MODE::CHANNEL_NAME);
    AddAdManager(root);
    AddPrivacyDialog(screen, title);
    AddLoadingView(screen, title, logo);
}
