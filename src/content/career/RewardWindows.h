#pragma once

class SceneObject;

/// The login bonus, the offline reward and the sponsors' offers. Each opens by itself.
void AddRewardWindows(SceneObject& root);
