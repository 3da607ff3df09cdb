#pragma once

class SceneObject;

/// The room editor.
void BuildEditorScene(SceneObject& root);
