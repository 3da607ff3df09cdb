#pragma once

class Button;
class ModalRankManager;
class SceneObject;

/// The ladder of rivals, which `opener` opens.
ModalRankManager& AddLadderWindow(SceneObject& root, Button& opener);
