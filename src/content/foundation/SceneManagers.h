#pragma once

class SceneObject;

/// Places what every scene needs: the save manager, time, the system texts, the cap on the screen's size and the
/// message window. A scene does so first, so that they start before whatever uses them. Loading the save is left to
/// the scene's controller.
void AddSceneManagers(SceneObject& root);
