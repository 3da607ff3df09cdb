/*
 * Builds the hidden card of an unlock notice and returns references to the parts that a notice
 * manager drives. The root holds a view with a canvas group, and the card with its ribbon,
 * showcase, labels and close button lies inside that view. The icon's picture and the two texts
 * are left empty for the manager. Its position comes from hud::menuTop, so it moves with the
 * menu's height.
 */
#include "content/stream/UnlockCard.h"

#include <cmath>

#include "content/stream/Motion.h"
#include "content/stream/StreamScene.h"
#include "platform/render/ParticleSprites.h"

using namespace kit;

namespace {

constexpr float cardHeight = 284;
constexpr float showcaseSize = 190;

/// The icon on a disc of light, with sparkles circling it.
Image& AddShowcase(SceneObject& card) {
    SceneObject& showcase = Group(card, "showcase", {Left(34, showcaseSize), Centre(showcaseSize, 10)});
    Glow(showcase, "halo", {}, theme::money.WithAlpha(0.55f), 26);
    Image& disc = Panel(showcase, "disc", Inset(8), Color::Hex(0xFFF3C9), Color::Hex(0xFFB0D2), Image::round);
    Edge(disc, theme::text, 5);

    SceneObject& orbit = Group(showcase, "orbit");
    for (int i = 0; i < 5; ++i) {
        const float angle = 2 * pi * static_cast<float>(i) / 5;
        // Sizes alternate 44, 30, 44, 30, 44; with an odd count the first and last neighbours are
        // both large.
        const float size = i % 2 ? 30 : 44;
        // Positions are fractions of the showcase. A radius of 0.54 puts the centres about 103
        // units from the middle, just past the edge at 95.
        const Box place{Around(0.5f + 0.54f * std::cos(angle), size), Around(0.5f + 0.54f * std::sin(angle), size)};
        Picture(orbit, "sparkle", place).sprite = SpriteTexture(ParticleSprite::Sparkle);
    }
    // The angle comes from the clock and is not summed up frame by frame, so the speed does not
    // depend on the frame rate. Wrapping at 360 keeps the number small.
    disc.EveryFrame([&orbit, &loop = Service<FrameLoop>()] {
        orbit.localRotation = FromEuler(Vec3(0, 0, std::fmod(loop.Now() * 30, 360)));
    });

    Image& icon = Picture(showcase, "icon", Inset(38));
    Pulse(icon, 0.05f, 1.2);
    return icon;
}

}  // namespace

UnlockCard AddUnlockCard(SceneObject& parent, std::string name, std::string_view titleKey) {
    SceneObject& root = parent.AddChild(std::move(name));
    SceneObject& view = Group(root, "noticeCG");
    view.Get<Widget>()->depth = theme::depth::notice;
    auto& group = view.Add<CanvasGroup>();
    group.SetOpen(false);

    Image& panel = Panel(view, "windowRoot", {Centre(722), Bottom(hud::menuTop + 14, cardHeight)}, Color::Hex(0x4A3795),
                         Color::Hex(0x2B2158), theme::windowRadius);
    panel.shadow = {Color::Hex(0x05030F, 0.6f), 22, 10};
    Edge(panel, Color::White(), 4).Object().Add<Gradient>(theme::money, theme::pink);
    SceneObject& card = panel.Object();
    card.Add<PointerTarget>().interactable = false;

    // Half of its 56 units rise above the card, so it straddles the top edge.
    Image& ribbon =
        Panel(card, "ribbon", {Centre(300), Top(-28, 56)}, Color::Hex(0xFFE48F), Color::Hex(0xFFB62E), Image::round);
    Edge(ribbon, theme::text, 3);
    Caption(ribbon.Object(), "label", {Stretch(theme::gap), Stretch()}, titleKey,
            {.color = theme::night, .align = Align::Centre});

    Image& icon = AddShowcase(card);
    // The showcase ends at 34 + 190 = 224 and the text starts at 190 + 60 = 250, which leaves 26
    // units between them.
    const Span beside = Stretch(showcaseSize + 60, theme::margin);
    Label& nameLabel =
        Text(card, "nameLabel", {beside, Top(38, 54)}, {.size = 38, .color = theme::money, .align = Align::Centre});
    nameLabel.wraps = false;
    Label& infoText =
        Text(card, "infoText", {beside, Top(90, 80)}, {.size = 25, .align = Align::Centre, .bold = false});
    Button& close = ActionButton(card, "closeButton", {Right(101, 294), Bottom(20, theme::touchSize)},
                                 {.icon = "check", .key = "notice.close"});
    close.key = Button::escapeKey;
    close.showsDisabled = false;
    // Matched to the fields by position: swapping the two labels, or the root and the card, would
    // still compile but wire the wrong object.
    return {root, group, card, close, icon, nameLabel, infoText};
}
