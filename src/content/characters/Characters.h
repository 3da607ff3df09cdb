#pragma once

class CharacterAnimator;
class CustomPlayerManager;
class SceneObject;
class StreamerDataMaster;

/// The holder of the streamer rows, for every scene that looks one up.
StreamerDataMaster& AddStreamerDataMaster(SceneObject& root);
/// The stream scene's two avatar managers and the avatar's anchors. The scene's controller creates the avatar itself.
CustomPlayerManager& AddAvatar(SceneObject& root);
/// Gives `object` a model of the default look that can stand and walk.
CharacterAnimator& AddCharacterAnimator(SceneObject& object);
