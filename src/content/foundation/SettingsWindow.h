#pragma once

class Button;
class SceneObject;

/// The settings screen, which `opener` opens.
void AddSettingsWindow(SceneObject& root, Button& opener);
