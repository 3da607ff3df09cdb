#pragma once

class Button;
class SceneObject;

/// The online ranking board, which `opener` opens, and the dialog that confirms a visit.
void AddRankingBoard(SceneObject& root, Button& opener);
