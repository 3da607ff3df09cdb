#pragma once

class SceneObject;

/// The tutorial's box, low on the screen so that the avatar and the menu stay in view.
void AddTutorialWindow(SceneObject& root);
/// Hides `target` until the tutorial with that id has been shown.
void RevealWithTutorial(SceneObject& root, SceneObject& target, int tutorialID);
