#pragma once

#include "content/kit/Kit.h"

class Camera;
class GameManager;

/// The ten buttons under `menu`. Hiding a button's object closes the gap that it leaves.
struct StreamMenu {
    Ref<Button> items, multipliers, ladder, shop, editor, ranking;
    Ref<Button> trophies, help;
    Ref<Button> info, settings;
};

/// What the functions that build the stream scene share.
struct StreamScene {
    SceneObject& root;
    GameManager& gm;
    /// It sits at the origin of the rig `gm.cameraRoot`, which stands at `room::streamCamera`.
    Ref<Camera> camera = {};

    /// Layers of the HUD that fill the window: one shows only while streaming, the other only in a battle.
    Ref<SceneObject> streamHud = {};
    Ref<SceneObject> battleHud = {};
    /// Two columns in the stream's HUD that lay out their own children: on the right for the skills, and on the left
    /// for the lesser menu entries and passing offers.
    Ref<SceneObject> skills = {};
    Ref<SceneObject> sideColumn = {};
    StreamMenu menu = {};
    /// The channel's name in the top bar.
    Ref<Button> channelButton = {};
};

/// The bands of the HUD, in units from the window's edges.
namespace hud {

inline constexpr float topBarHeight = 236;
inline constexpr float menuHeight = 112;
inline constexpr float menuBottom = theme::bannerHeight + theme::tightGap;
inline constexpr float menuTop = menuBottom + menuHeight;
/// What each of the two columns takes of the width.
inline constexpr float columnWidth = theme::touchSize + theme::gap;

}  // namespace hud

/// "GameScene": the stream in the player's room, its HUD, the battle, and every window that the menu opens.
void BuildStreamScene(SceneObject& root);
