#pragma once

class Button;
class SceneObject;

/// The trophy list, which `opener` opens.
void AddTrophyWindow(SceneObject& root, Button& opener);
