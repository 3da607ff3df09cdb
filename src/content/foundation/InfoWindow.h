#pragma once

class Button;
class ModalInfoManager;
class NameInputManager;
class SceneObject;

/// The player info window, which `opener` opens.
ModalInfoManager& AddInfoWindow(SceneObject& root, Button& opener, NameInputManager& nameDialog);
