#pragma once

#include "platform/math/Color.h"

/// The colours, sizes and layers that every window shares.
namespace theme {

inline constexpr Color night = Color::Hex(0x1E1838);
inline constexpr Color panel = Color::Hex(0x2E2557);
/// A raised row or tile on a panel.
inline constexpr Color card = Color::Hex(0x40357A);
/// A sunken area: a gauge's track, a text field.
inline constexpr Color well = Color::Hex(0x17122C);
/// A see-through plate over the 3D view.
inline constexpr Color glass = night.WithAlpha(0.72f);
inline constexpr Color pink = Color::Hex(0xFF5FA2);
inline constexpr Color cyan = Color::Hex(0x4DE1FF);
inline constexpr Color violet = Color::Hex(0x8E6BFF);
inline constexpr Color money = Color::Hex(0xFFD35C);
inline constexpr Color diamond = Color::Hex(0x9BE8FF);
inline constexpr Color danger = Color::Hex(0xFF5A6E);
inline constexpr Color text = Color::White();
inline constexpr Color quietText = Color::Hex(0xB9B0E0);

inline constexpr float tightGap = 8;
inline constexpr float gap = 16;
inline constexpr float margin = 24;
inline constexpr float cardRadius = 24;
inline constexpr float windowRadius = 40;
/// The smallest side of anything that is touched.
inline constexpr float touchSize = 88;
inline constexpr float buttonHeight = 96;
/// The strip at the bottom of the stream that is kept free for the banner.
inline constexpr float bannerHeight = 84;

inline constexpr float smallText = 24;
inline constexpr float bodyText = 30;
inline constexpr float titleText = 40;
inline constexpr float bigText = 50;

/// Values for `Widget::depth`, from the back. Windows that open on their own each have a layer, so that it is always
/// the same one that the player answers first.
namespace depth {
inline constexpr int tapArea = -100;
inline constexpr int hud = 0;
inline constexpr int effects = 100;
/// An unlock card waits under an open window, whose buttons it would cover.
inline constexpr int notice = 150;
inline constexpr int window = 200;
/// What a request in flight shows. It keeps the scene and its windows from starting another, but lies under every
/// dialog and window that waits for the player, which can be answered while the server is slow.
inline constexpr int veil = 250;
inline constexpr int dialog = 300;
inline constexpr int offer = 400;
inline constexpr int tutorial = 600;
inline constexpr int reward = 700;
inline constexpr int consent = 800;
inline constexpr int message = 900;
inline constexpr int cover = 1000;
inline constexpr int advert = 1100;
}  // namespace depth

}  // namespace theme
