#pragma once

class SceneObject;

/// The scene's `ADManager`, with the window in which it asks for consent.
void AddAdManager(SceneObject& root);
