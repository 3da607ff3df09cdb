#pragma once

class SceneObject;

/// The scene's `APIManager`, with its messages and its loading overlay.
void AddServerClient(SceneObject& root);
