/*
 * Sets up the scene objects through which a scene gets its streamers: the data master, the
 * player's avatar managers and a walking character. Each function adds components under the object
 * it is given, fills them from the CharacterAssets and AnimationAssets services, and returns the
 * main one for the caller to wire further. The default row is the common thread, as it serves as
 * the master's default, the player's data and the walker's model.
 */
#include "content/characters/Characters.h"

#include "content/characters/AnimationAssets.h"
#include "content/characters/CharacterAssets.h"
#include "content/rooms/RoomLayout.h"
#include "platform/animation/CharacterAnimator.h"
#include "platform/audio/AudioSource.h"
#include "stream/avatar/AnimationManager.h"
#include "stream/avatar/CustomPlayerManager.h"
#include "stream/avatar/StreamerDataMaster.h"

namespace {

SceneObject& AddAnchor(SceneObject& parent, std::string name, Vec3 position) {
    SceneObject& anchor = parent.AddChild(std::move(name));
    anchor.SetPosition(position);
    return anchor;
}

}  // namespace

StreamerDataMaster& AddStreamerDataMaster(SceneObject& root) {
    auto& master = root.AddChild("StreamerDataMaster").Add<StreamerDataMaster>();
    master.defaultData = Service<CharacterAssets>().defaultRow;
    // The list excludes the default row, so code that wants every streamer has to look at
    // defaultData too.
    master.data = Service<CharacterAssets>().rivals;
    return master;
}

CustomPlayerManager& AddAvatar(SceneObject& root) {
    auto& animation = root.AddChild("AnimationManager").Add<AnimationManager>();
    animation.voiceAudio = animation.Object().AddChild("voiceAudio").Add<AudioSource>();

    SceneObject& object = root.AddChild("CustomPlayerManager");
    auto& player = object.Add<CustomPlayerManager>();
    // The anchors are children of the manager's object, one for the normal view and one for
    // battle, and their places come from the room's layout.
    player.nomalRoot = AddAnchor(object, "nomalRoot", room::avatarSpot.position);
    player.battleRoot = AddAnchor(object, "battleRoot", room::battleAvatarSpot.position);
    player.defaultPlayerData = Service<CharacterAssets>().defaultRow;
    // Taps animate only from the worn row's own idle, and skins idle differently. So this row must not loop: it is a
    // short hop that hands over to whichever idle the skin has.
    player.idleClip = Service<AnimationAssets>().Row("appear");
    return player;
}

CharacterAnimator& AddCharacterAnimator(SceneObject& object) {
    auto& animator = object.Add<CharacterAnimator>();
    // The animator takes the bare clips, whereas idleClip of the player above takes a whole row.
    animator.idleClip = Service<AnimationAssets>().Row("idle")->clip;
    animator.walkClip = Service<AnimationAssets>().Row("walk")->clip;
    animator.initialModel = Service<CharacterAssets>().defaultRow->streamerModel;
    return animator;
}
