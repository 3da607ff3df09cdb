#pragma once

class SceneObject;

/// "EditScene": the room editor, with the avatar on foot, the furniture tools and their windows.
void BuildEditorScene(SceneObject& root);
