#pragma once

class SceneObject;

/// "TitleScene": the logo, the avatar, the buttons that start a game, and the privacy dialog.
void BuildTitleScene(SceneObject& root);
