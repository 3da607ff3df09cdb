#pragma once

class SceneObject;

/// "UserRoomScene": another player's room, with its owner, the visitor on foot and a ghost in waiting.
void BuildVisitScene(SceneObject& root);
