#pragma once

class SceneObject;

void BuildTitleScene(SceneObject& root);
