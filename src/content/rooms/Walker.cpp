/*
 * Makes the characters that stand in a room and, for the one the player steers, a follow camera, a
 * drag area and a stick. `AddRoomCharacter` is the common base: `AddWalker` calls it, then changes
 * the result into the player's own. `WalkControls` finally ties character, camera, drag area and
 * stick together, so it is filled in last.
 */
#include "content/rooms/Walker.h"

#include "content/characters/Characters.h"
#include "content/kit/Kit.h"
#include "platform/animation/CharacterAnimator.h"
#include "platform/render/Camera.h"

using namespace kit;

namespace {

// The camera is a child of `parent` and not of its target, so it isn't carried along when the
// character turns; it finds the character through `target`.
Camera& AddFollowCamera(SceneObject& parent, SceneObject& target) {
    auto& camera = parent.AddChild("mainCam").Add<Camera>();
    camera.isMain = true;
    camera.fieldOfView = 64;

    constexpr float clearance = 0.3f;
    // Keeps the camera off the walls, floor and ceiling: 4.7 from the middle on X and Z, and
    // between -5.38 and -1.48 in height.
    constexpr float reach = room::halfWidth - clearance;
    auto& follow = camera.Object().Add<FollowCamera>();
    follow.target = target;
    follow.distance = 6;
    follow.pitch = -24;
    follow.limits = {{-reach, room::floorY + clearance, -reach}, {reach, room::ceilingY - clearance, reach}};
    return camera;
}

PointerTarget& AddViewArea(SceneObject& parent) {
    auto& area = Group(parent, "viewArea").Add<PointerTarget>();
    area.Object().Get<Widget>()->depth = theme::depth::tapArea;
    area.takesDrags = true;
    area.showsWorld = true;
    return area;
}

}  // namespace

// Other code relies on `targetCharacter` being set when this returns, and on the mode being
// `TARGET` until the caller changes it.
CharacterChangeModel& AddRoomCharacter(SceneObject& parent, std::string name, const room::Pose& pose) {
    SceneObject& object = room::AddSpot(parent, std::move(name), pose);

    // Characters stop further from the walls than the camera does, at 4.45 from the middle. The
    // same range serves for X and Z.
    constexpr float reach = room::halfWidth - 0.55f;
    auto& character = object.Add<WalkingCharacter>();
    character.animator = AddCharacterAnimator(object);
    character.area = {Vec2(-reach), Vec2(reach)};
    // Both layers are needed: the shell's for what is built in, and the furniture's for what the
    // player has placed.
    character.obstacles = LayerMask::Of(room::shellLayer, room::furnitureLayer);

    auto& look = object.Add<CharacterChangeModel>();
    look.mode = CharacterChangeModel::MODE::TARGET;
    look.targetCharacter = character;
    look.characterAnimator = character.animator;
    return look;
}

Walker AddWalker(SceneObject& parent, const room::Pose& start, float stickMargin) {
    CharacterChangeModel& avatar = AddRoomCharacter(parent, "playerObject", start);
    // From here on the model is the player's. `character` and `targetCharacter` then name the same
    // walking character, so the look and the controls work on one object.
    avatar.mode = CharacterChangeModel::MODE::PLAYER;
    avatar.character = avatar.targetCharacter;
    Camera& camera = AddFollowCamera(parent, avatar.Object());

    SceneObject& object = parent.AddChild("WalkControls");
    auto& controls = object.Add<WalkControls>();
    controls.character = avatar.character;
    controls.camera = camera.Object().Get<FollowCamera>();
    controls.viewArea = AddViewArea(object);
    controls.walkStick = AddStick(object, "walkStick", {Left(theme::margin, stickSize), Bottom(stickMargin, stickSize)},
                                  "walk", {"W", "A", "S", "D"});
    return {avatar, camera, controls};
}

// The caller gives a square box, in which the arrows keep 6 from the edges and the knob starts in
// the middle. The arrows and the knob are children of the base, so they move with it.
Stick& AddStick(SceneObject& parent, std::string name, Box box, std::string_view icon, Stick::Keys keys) {
    Image& base = Panel(parent, std::move(name), box, theme::night.WithAlpha(0.5f), Image::round);
    Edge(base, theme::cyan.WithAlpha(0.55f), 3);
    const Color arrow = theme::text.WithAlpha(0.6f);
    Icon(base.Object(), "up", {Centre(40), Top(6, 40)}, "chevron-up", arrow);
    Icon(base.Object(), "down", {Centre(40), Bottom(6, 40)}, "chevron-down", arrow);
    Icon(base.Object(), "left", {Left(6, 40), Centre(40)}, "chevron-left", arrow);
    Icon(base.Object(), "right", {Right(6, 40), Centre(40)}, "chevron-right", arrow);

    Image& knob =
        Panel(base.Object(), "knob", {Centre(92), Centre(92)}, theme::text, Color::Hex(0xCFC4F5), Image::round);
    knob.shadow = {theme::night.WithAlpha(0.5f), 8, 4};
    Icon(knob.Object(), "glyph", Inset(20), icon, theme::card);

    // The component sits on the base and is handed the knob, whose position therefore counts from
    // the base.
    auto& stick = base.Object().Add<Stick>();
    stick.knob = knob.Object();
    stick.keys = std::move(keys);
    return stick;
}
